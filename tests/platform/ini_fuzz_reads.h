#pragma once
// What the INI fuzz targets check of arbitrary bytes read as an INI file: the
// reader must not crash, and every value it hands out must agree with the
// number syntax.

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "platform/ini_reader.h"

namespace natal::platform {

inline void CheckIniReads(std::string_view text, IniDialect dialect,
                          std::initializer_list<const char*> sections) {
    const IniText ini(text, dialect);
    for (const char* section : sections) {
        for (const char* key :
             {"R1", "Style", "Fill_House", "Color_SkyColor", "Color_ZodiacColor1", ""}) {
            const auto value = ini.ReadString(section, key);
            const std::int32_t n = ini.ReadInteger(section, key, -12345);
            std::int32_t parsed = 0;
            if (value && ParseIniInteger(*value, parsed)) {
                if (n != parsed) std::abort();
            } else if (n != -12345) {
                std::abort();
            }
        }
    }
    std::int32_t v = 0;
    ParseIniInteger(text.substr(0, 64), v);
}

}  // namespace natal::platform
