// Fuzz target: arbitrary bytes read as a palette file. The reader must not
// crash, and every value it hands out must agree with the number syntax.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ini_fuzz_reads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    natal::platform::CheckIniReads(text, natal::platform::IniDialect::Profile,
                                   {"Options", "zod_1", "options", ""});
    return 0;
}
