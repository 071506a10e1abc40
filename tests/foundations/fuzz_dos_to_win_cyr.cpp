// Fuzz target: DosToWinCyr on any bytes keeps the short-string length and maps
// every byte through the table, box-drawing characters to blanks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundations/cyrillic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::string out = natal::DosToWinCyr(in);
    const std::size_t expectedSize = size < 255 ? size : 255;
    if (out.size() != expectedSize) std::abort();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto from = static_cast<std::uint8_t>(in[i]);
        const auto to = static_cast<std::uint8_t>(out[i]);
        if (to != natal::CyrTable[from]) std::abort();
        if (from < 128 && to != from) std::abort();
        if (from >= 176 && from < 224 && to != ' ') std::abort();
    }
    return 0;
}
