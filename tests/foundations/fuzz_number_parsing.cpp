// Fuzz target for the number parsers: any text must read without a crash or a
// sanitizer report, and the results must keep their promises.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/number_parsing.h"
#include "foundations/number_text.h"

namespace {

// A trap stops the process at once, so the fuzzer records the input as a failure.
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t maxPosition = 256;  // short strings hold 255 characters

    std::int32_t n = 0;
    if (natal::StrToIntOK(text, n)) {
        std::int32_t again = 0;
        // Whole numbers must survive the way to text and back exactly.
        Check(natal::StrToIntOK(natal::IntToShortStr(n), again) && again == n);
    } else {
        // On failure the result holds the 1-based position of the error, at most one past the 255
        // characters that are read.
        Check(n >= 1 && n <= maxPosition);
    }

    double r = 0;
    if (natal::StrToRealOK(text, r)) {
        Check(std::isfinite(r));
        double again = 0;
        // Six decimals can lose digits, so the second value has to be finite but not equal to the
        // first.
        Check(natal::StrToRealOK(natal::RealToShortStr(r, 0, 6), again) && std::isfinite(again));
    } else {
        Check(r >= 1 && r <= maxPosition);
    }

    double v = 0;
    Check(natal::StrToDouble(text, v) == natal::StrToRealOK(text, r));

    double d = 0;
    if (natal::StrToRealDef(text, d, 7.25))
        Check(std::isfinite(d));
    else
        Check(d == 7.25);

    std::int32_t direct = 0;
    std::int32_t failure = natal::ValInteger(text, direct);
    // The Val functions return 0 on success and otherwise an error position, at most one past the
    // whole input.
    Check(failure >= 0 && static_cast<std::size_t>(failure) <= size + 1);
    double real = 0;
    failure = natal::ValReal(text, real);
    Check(failure >= 0 && static_cast<std::size_t>(failure) <= size + 1);
    return 0;
}
