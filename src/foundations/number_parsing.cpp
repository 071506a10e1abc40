/*
 * Parses whole and real numbers strictly, so that any leftover character makes the text fail.
 * ValInteger and ValReal do the scanning; they return 0 on success or the 1-based position of the
 * failure, and write their output only on success. The StrTo functions cut the text with CutTo,
 * deal with blanks or a decimal comma where they allow them, and turn the position into true or
 * false. On failure StrToRealDef stores the caller's default, while the others store the position
 * in the output.
 */
#include "foundations/number_parsing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "rtl/short_string.h"

namespace natal {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 1-based position of the character at the 0-based index.
std::int32_t Position(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

// The scanners skip leading blanks but fail on trailing ones. The result is a view into the
// caller's text, which must outlive it.
std::string_view CutTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Changes only the first comma and keeps the length, so failure positions still fit the text:
// "1,2,3" becomes "1.2,3" and fails at 4.
std::string CommaToPoint(std::string_view s) {
    std::string text(s);
    std::size_t comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    return text;
}

}  // namespace

std::int32_t ValInteger(std::string_view S, std::int32_t& N) {
    std::size_t i = 0;
    while (i < S.size() && S[i] == ' ') ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        ++i;
    }
    int base = 10;
    // The base prefix follows the sign, so "-$10" gives -16.
    if (i < S.size() && (S[i] == '$' || S[i] == 'x' || S[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < S.size() && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // The magnitude may reach 2^31 only for a negative number.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t value = 0;
    std::size_t firstDigit = i;
    for (; i < S.size(); ++i) {
        int digit = base == 16 ? HexValue(S[i]) : (IsDigit(S[i]) ? S[i] - '0' : -1);
        if (digit < 0) return Position(i);
        value = value * base + digit;
        // Testing after each digit keeps the value well within 64 bits and reports the digit that
        // went too far: "2147483648" fails at 10, and "$FFFFFFFF" fails at 9 instead of wrapping
        // to -1.
        if (value > limit) return Position(i);
    }
    if (i == firstDigit) return Position(i);  // no digits: fails where one was due
    // Negated in 64 bits, because 2147483648 does not fit a positive 32-bit integer.
    N = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value))
                 : static_cast<std::int32_t>(value);
    return 0;
}

std::int32_t ValReal(std::string_view S, double& R) {
    std::size_t i = 0;
    while (i < S.size() && S[i] == ' ') ++i;
    std::size_t numberStart = i;
    bool negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        negative = S[i] == '-';
        ++i;
    }
    std::size_t mantissaStart = i;
    std::size_t digits = 0;
    std::size_t significantIntegerDigits = 0;  // integer digits after leading zeros
    bool nonZeroSeen = false;
    std::int64_t leadingFractionZeros = 0;  // zeros after the point before the first non-zero
    for (; i < S.size() && IsDigit(S[i]); ++i) {
        ++digits;
        if (S[i] != '0') nonZeroSeen = true;
        // Leading zeros are left out, so "0012" counts two digits; the count only serves the size
        // estimate after a range error.
        if (nonZeroSeen) ++significantIntegerDigits;
    }
    if (i < S.size() && S[i] == '.') {
        ++i;
        for (; i < S.size() && IsDigit(S[i]); ++i) {
            ++digits;
            if (!nonZeroSeen) {
                if (S[i] == '0')
                    ++leadingFractionZeros;
                else
                    nonZeroSeen = true;
            }
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." fails at 2.
    if (digits == 0) return Position(i);
    std::int64_t exponent = 0;
    if (i < S.size() && (S[i] == 'e' || S[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
            negativeExponent = S[i] == '-';
            ++i;
        }
        std::size_t exponentStart = i;
        // Digits are still consumed once the exponent reaches 1000000, but it stops growing and so
        // cannot overflow.
        for (; i < S.size() && IsDigit(S[i]); ++i)
            if (exponent < 1000000) exponent = exponent * 10 + (S[i] - '0');
        if (i == exponentStart) return Position(i);
        if (negativeExponent) exponent = -exponent;
    }
    if (i < S.size()) return Position(i);

    // The text is a valid number: convert the validated span (without a plus
    // sign, which from_chars does not take).
    std::string_view span = S.substr(mantissaStart, i - mantissaStart);
    double value = 0;
    auto [end, ec] =
        std::from_chars(span.data(), span.data() + span.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (!nonZeroSeen) {
            value = 0;
        } else {
            // Order of magnitude decides between underflow (a zero) and overflow.
            std::int64_t magnitude =
                significantIntegerDigits > 0
                    ? static_cast<std::int64_t>(significantIntegerDigits) + exponent
                    : exponent - leadingFractionZeros;
            // "1e400" has magnitude 1 + 400 and fails one past the end, at 6; "0.001e-400" has
            // -400 - 2 and becomes 0.
            if (magnitude > 0) return Position(S.size());
            value = 0;
        }
    } else if (ec != std::errc() || end != span.data() + span.size()) {
        return Position(numberStart);
    }
    R = negative ? -value : value;
    return 0;
}

// Test the result before using N: "12a" returns false with N = 3, which looks like a parsed
// number.
bool StrToIntOK(std::string_view S, std::int32_t& N) {
    std::string text = CutTo(S);
    std::int32_t value = 0;
    std::int32_t failure = ValInteger(CutTrailingBlanks(text), value);
    N = failure == 0 ? value : failure;
    return failure == 0;
}

bool StrToRealOK(std::string_view S, double& R) {
    std::string text = CommaToPoint(CutTo(S));
    double value = 0;
    std::int32_t failure = ValReal(CutTrailingBlanks(text), value);
    R = failure == 0 ? value : failure;
    return failure == 0;
}

// Tries the text as it stands, then with the comma as decimal sign if it has no point: "1,5" fails
// at first and then gives 1.5. Trailing blanks are not cut here, so "1.5 " gives Default.
bool StrToRealDef(std::string_view S, double& R, double Default) {
    std::string text = CutTo(S);
    double value = 0;
    if (ValReal(text, value) == 0) {
        R = value;
        return true;
    }
    if (text.find('.') == std::string::npos && text.find(',') != std::string::npos &&
        ValReal(CommaToPoint(text), value) == 0) {
        R = value;
        return true;
    }
    R = Default;
    return false;
}

bool StrToDouble(std::string_view S, double& V) { return StrToRealOK(S, V); }

}  // namespace natal
