// Fuzz target: arbitrary bytes read as a palette file. The reader must not
// crash, and every value it hands out must agree with the number syntax.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ini_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using natal::platform::IniDialect;
    using natal::platform::IniText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IniText ini(text, IniDialect::Profile);
    for (const char* section : {"Options", "zod_1", "options", ""}) {
        for (const char* key : {"R1", "Style", "Fill_House", "Color_SkyColor", "Color_ZodiacColor1", ""}) {
            const auto value = ini.ReadString(section, key);
            const std::int32_t n = ini.ReadInteger(section, key, -12345);
            std::int32_t parsed = 0;
            if (value && natal::platform::ParseIniInteger(*value, parsed)) {
                if (n != parsed) std::abort();
            } else if (n != -12345) {
                std::abort();
            }
        }
    }
    std::int32_t v = 0;
    natal::platform::ParseIniInteger(text.substr(0, 64), v);
    return 0;
}
