/*
 * Converts between decimal angles and packed D.MMSS. The work is done on the magnitude and the
 * sign is put back at the end, so truncation and carries act alike on both sides of zero. Three of
 * the functions first turn the value into whole ten-thousandths, so that a binary fraction lying
 * just under a digit cannot lose it; the others stay in long double.
 */
#include "foundations/sexagesimal.h"

#include <cmath>
#include <cstdint>

#include "rtl/numbers.h"

namespace natal {

namespace {

// Whole units of 1/10000 of a degree, rounded halves to even.
int64_t TenThousandths(long double x) {
    int64_t n = Round(x * 10000);
    if (n == INT64_MIN) throw EInvalidOp();  // its magnitude has no int64
    return n;
}

long double WithSign(bool negative, long double magnitude) {
    return negative ? -magnitude : magnitude;
}

// Degrees, minutes and seconds packed as D.MMSS, 60 seconds or minutes carried
// into the next unit.
long double Packed(bool negative, int64_t d, int64_t m, int64_t s) {
    // Seconds are carried before minutes because the first carry can cause the second: 5 59 60
    // becomes 5 60 00 and then 6.0000.
    if (s >= 60) {
        s = 0;
        ++m;
    }
    if (m >= 60) {
        m = 0;
        ++d;
    }
    return WithSign(negative, d + m / 100.0L + s / 10000.0L);
}

}  // namespace

double PackedToDec(long double X) {
    int64_t n = TenThousandths(X);
    // 5.3015 becomes 53015, which divides into 5, 30 and 15 and gives about 5.504167. Minutes
    // above 59 are not refused: 5.75 gives 6.25.
    int64_t a = n < 0 ? -n : n;
    int64_t d = a / 10000;
    int64_t mm = (a % 10000) / 100;
    int64_t ss = a % 100;
    return static_cast<double>(WithSign(n < 0, d + mm / 60.0L + ss / 3600.0L));
}

long double DecToPacked(double X) {
    int64_t n = TenThousandths(X);
    int64_t a = n < 0 ? -n : n;
    int64_t d = a / 10000;
    // Whole minutes of the remaining fraction, the product first rounded to
    // 1/10000 of a minute.
    int64_t m = Round((a % 10000) / 10000.0L * 60 * 10000) / 10000;
    // One ten-thousandth of a degree is 0.36 seconds. For 5.5042, 55042 * 0.36 = 19815.12, less
    // 18000 and 1800, leaves 15 seconds.
    int64_t s = Round(a * 0.36L - d * 3600.0L - m * 60.0L);
    return Packed(n < 0, d, m, s);
}

double DecToPackedRound(double X) {
    long double a = std::fabs(static_cast<long double>(X));
    int64_t d = Trunc(a);
    int64_t m = Trunc(Frac(a) * 60);
    // Minutes are truncated but seconds rounded, so 60 can appear: 5.99999 gives 5 59 60, which
    // Packed carries to 6.
    int64_t s = Round(a * 3600 - d * 3600.0L - m * 60.0L);
    return static_cast<double>(Packed(X < 0, d, m, s));
}

double PackedToMinutes(double X) {
    long double a = std::fabs(static_cast<long double>(X));
    int64_t d = Trunc(a);
    int64_t mm = Trunc((a - d) * 100);
    int64_t ss = Trunc((a - d - mm / 100.0L) * 10000);
    if (ss >= 30) ++mm;
    if (mm >= 60) {
        mm = 0;
        ++d;
    }
    return static_cast<double>(WithSign(X < 0, d + mm / 100.0L));
}

void SplitPacked(long double X, std::int32_t& Deg, std::int32_t& Min, std::int32_t& Sec) {
    int64_t n = TenThousandths(X);
    int64_t a = n < 0 ? -n : n;
    // Only Deg carries the sign, so -0.3 comes back as 0 and 30; a caller that needs the sign must
    // take it from X.
    Deg = TruncInt(static_cast<long double>(n < 0 ? -(a / 10000) : a / 10000));
    Min = static_cast<std::int32_t>((a % 10000) / 100);
    Sec = static_cast<std::int32_t>(a % 100);
}

void SplitDMS(double X, std::int32_t& Deg, std::int32_t& Min, std::int32_t& Sec,
              std::int32_t& Hund) {
    long double a = std::fabs(static_cast<long double>(X));
    long double whole = Int(a);
    std::int32_t deg = TruncInt(whole);
    Deg = X < 0 ? -deg : deg;
    Min = TruncInt(Frac(a) * 60);
    // What remains after whole degrees and minutes: 12.5625 gives 45225 - 43200 - 1980 = 45
    // seconds.
    long double seconds = a * 3600 - whole * 3600 - Min * 60.0L;
    Sec = TruncInt(seconds);
    Hund = TruncInt((seconds - Sec) * 100);
}

}  // namespace natal
