#pragma once
// Angle arithmetic in degrees (Doubles, extended-precision intermediates):
// reduction into a range, distances and signed differences, arc tests,
// interpolation and linear maps, arctangent and arcsine, sine and cosine in
// degrees and the extended-precision sine and cosine in radians beneath them.

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundations/rect.h"
#include "foundations/units.h"
#include "rtl/numbers.h"

namespace natal {

// The largest whole number not above X (EMathError outside the Integer range).
std::int32_t FloorInt(double X);
// X - FloorInt(X), in [0, 1).
double FracPos(double X);
// X reduced into [0, N).
inline double NormMod(std::uint16_t N, double X);

// True when A lies 0..180 degrees ahead of B.
bool IsAhead(double A, double B);
// The angular size 0..180 of a difference.
double AngDist(double D);
// B - A as a signed angle in (-180, 180].
double SignedDiff(double A, double B);
// True when X lies on the shorter arc between A and B, ends included.
bool InArc(double A, double X, double B);
// The midpoint of A and B on the shorter arc.
double MidPoint(double A, double B);
// The zodiac sign 1..12 of a longitude 0..360 (360 gives 1).
std::uint8_t SignOf(double Lon);
// The next (Dir 1) or previous (Dir -1) number in the cycle 1..Max.
std::uint8_t CycleStep(std::uint8_t N, std::uint8_t Max, std::int8_t Dir);

// X mapped linearly from [X0, X1] onto [Lo, Hi], rounded; Lo when the
// arithmetic fails.
std::int32_t ScaleInt(std::int32_t Lo, std::int32_t Hi, double X0, double X1, long double X);
// Linear interpolation through (X0, Y0) and (X1, Y1); Y0 when the arithmetic fails.
long double Interp(long double Y0, long double Y1, long double X0, long double X1, long double X);
// The same for angles through signed differences, result in [0, 360); equal
// X1 and X2 raise EMathError.
long double InterpAngle(long double Y1, long double Y2, long double X1, long double X2,
                        long double X);
// R given in Frame's coordinates mapped onto Target.
void MapRect(const TRect& Frame, const TRect& R, const TRect& Target, TRect& Out);

// The direction of (X, Y) in radians [0, 2 pi); (0, 0) gives pi/2.
double ArcTan2Rad(double Y, double X);
// The same in degrees [0, 360).
double ArcTan2D(double Y, double X);
// Arcsine and arccosine in radians; beyond +-1 EMathError.
double ArcSinR(double X);
double ArcCosR(double X);
// Sine and cosine of an angle in degrees; a too large argument gives 0.
double SinD(double X);
double CosD(double X);
// Both at once, the same values as SinD and CosD.
void SinCosD(double X, double& Sin, double& Cos);

// Sine and cosine of an angle in radians, in extended precision, within an
// ulp or two of the exact values. The C library's long double sine reduces
// an argument beyond pi/4 with a multi-precision routine that costs several
// times the sine itself; these reduce by pi/2 in three pieces and sum the
// Taylor series of the remainder. They are inline: an extended argument or
// result that passes through memory costs as much as a few operations.
inline void SinCosExt(long double x, long double& Sin, long double& Cos);
inline long double SinExt(long double x);
inline long double CosExt(long double x);
// The arctangent in extended precision, within an ulp or two, in about half
// the time of the processor's own instruction.
inline long double ArcTanExt(long double x);

// The general reduction, for X below 0 or from 2^31 on, and for N = 0.
double NormModGeneral(std::uint16_t N, double X);

// From 0 up to 2^31 the general way comes to the exact remainder, which
// Doubles give directly: X minus its whole part is exact, and so is that
// fraction added to a remainder r <= X, since the fraction has no bit below
// X's last one. Values already reduced are their own remainder. Inline: a
// chart reduces a few hundred angles, most of them by a constant N.
inline double NormMod(std::uint16_t N, double X) {
    if (!(X >= 0 && X < 2147483648.0) || N == 0) return NormModGeneral(N, X);
    if (X < N) return X;
    const std::int32_t truncated = static_cast<std::int32_t>(X);
    return truncated % N + (X - truncated);
}

namespace extended_trig {

// pi/2 in three pieces: the first two of 32 bits each, so that k times them
// is exact for |k| < 2^31, and the rest to 64 bits.
inline constexpr long double HalfPiHigh = 0xc90fdaa2p-31L;
inline constexpr long double HalfPiMiddle = 0x2168c234p-63L;
inline constexpr long double HalfPiLow = 0xc4c6628b80dc1cd1p-127L;
// 2/pi only chooses k and pi/4 only the short way: Doubles serve.
inline constexpr double TwoOverPi = 0.63661977236758134;
inline constexpr double QuarterPi = 0.78539816339744828;
// Up to here the reduction is exact but for its last subtraction.
inline constexpr long double FastReductionLimit = 0x1p31L;

// x = k * pi/2 + R with |R| <= pi/4 (a hair more from rounding) and
// Quadrant = k mod 4; Quadrant -1 where only the library's reduction serves
// (|x| >= 2^31, NaN, infinity, or a long double without a 64-bit mantissa).
struct TReduced {
    long double R;
    int Quadrant;
};

inline TReduced ReduceToQuarter(long double x) {
    if (std::fabs(x) <= QuarterPi) return {x, 0};
    if (std::numeric_limits<long double>::digits != 64 || !(std::fabs(x) < FastReductionLimit))
        return {x, -1};
    const long double k = RoundToWholeUnchecked(x * TwoOverPi);
    const long double r = ((x - k * HalfPiHigh) - k * HalfPiMiddle) - k * HalfPiLow;
    return {r, static_cast<int>(static_cast<long long>(static_cast<double>(k)) & 3)};
}

// The Taylor series of sin r and cos r for |r| <= pi/4, to r^19 and r^20
// (the next terms are below 2^-70 of the result), each polynomial in r^2
// evaluated in Estrin's scheme for a short chain of dependent operations.
// From r^9 and r^8 on, a term is below 2^-20 of the result, so a coefficient
// rounded to a Double serves and loads faster than an extended one.
inline long double SinSeries(long double r) {
    const long double z = r * r, z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const long double p01 = -1.0L / 6 + z * (1.0L / 120);
    const long double p23 = -1.0L / 5040 + z * (1.0 / 362880);
    const long double p45 = -1.0 / 39916800 + z * (1.0 / 6227020800);
    const long double p67 = -1.0 / 1307674368000 + z * (1.0 / 355687428096000);
    const long double p =
        (p01 + z2 * p23) + z4 * (p45 + z2 * p67) + z8 * (-1.0 / 121645100408832000);
    return r + r * z * p;
}

inline long double CosSeries(long double r) {
    const long double z = r * r, z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const long double q01 = 1.0L / 24 - z * (1.0L / 720);
    const long double q23 = 1.0L / 40320 - z * (1.0 / 3628800);
    const long double q45 = 1.0 / 479001600 - z * (1.0 / 87178291200);
    const long double q67 = 1.0 / 20922789888000 - z * (1.0 / 6402373705728000);
    const long double q =
        (q01 + z2 * q23) + z4 * (q45 + z2 * q67) + z8 * (1.0 / 2432902008176640000);
    return 1 - (z * 0.5L - z2 * q);
}

// The arctangent of j/32 for j = 0..32 and pi/2 minus it, each as a rounded
// extended value and the rest of its exact value (a Double is plenty there).
struct TArcTanEntry {
    long double High;
    double Low;
    long double CoHigh;
    double CoLow;
};
// clang-format off
inline constexpr TArcTanEntry ArcTanTable[] = {
    {0.0L, 0.0L, 0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L},  // 0/32
    {0xffeaaddd4bb12542p-69L, 0xef3aeedbb518c427p-134L, 0xc5102feaac39fda0p-63L, -0x8a3026a46d1c296ep-128L},  // 1/32
    {0xffaaddb967ef4e37p-68L, -0xd361b48fc747cabbp-134L, 0xc11283b4562947c3p-63L, 0xe6d25f4a06aac66ap-131L},  // 2/32
    {0xbf70c13017887461p-67L, -0xd953030f660f9313p-132L, 0xbd18ce8f1ff03aefp-63L, -0x88de0ab807e6cd2cp-128L},  // 3/32
    {0xfeadd4d5617b6e33p-67L, -0xdda19d8305ddc422p-133L, 0xb924fd54cb510b52p-63L, -0xcf862dfce618d83dp-128L},  // 4/32
    {0x9eb77746331362c3p-66L, 0x8ec33a4a06c1fd0bp-131L, 0xb538ebb95b0655dcp-63L, 0xb7b45dcdc0dffa01p-128L},  // 5/32
    {0xbdcbda5e72d81134p-66L, 0xf6169f103938e90fp-131L, 0xb1565f56530dc00ep-63L, 0xd593e269f5223901p-129L},  // 6/32
    {0xdc86ba9493051023p-66L, -0x9de5a3e34aad0fd8p-134L, 0xad7f034f8f082030p-63L, 0xcc045ba68ee2ede2p-128L},  // 7/32
    {0xfadbafc96406eb15p-66L, 0xdb8f3debef442fcbp-131L, 0xa9b464a8f4e7e4d2p-63L, 0xb86b75660f3ecea4p-130L},  // 8/32
    {0x8c5fad185f8bc131p-65L, -0xd6e2dd3901df59ccp-131L, 0xa5f7ef5c0985d1e9p-63L, -0xdb96df41de0bdb24p-128L},  // 9/32
    {0x9b13b9b83f5e5e6ap-65L, -0xe9512d9cb6143360p-131L, 0xa24aec3411912a9ap-63L, 0xa6b6eaca987ac00ep-128L},  // 10/32
    {0xa9856cca8e6a4edbp-65L, -0xcc901108104c2e7ep-130L, 0x9eae7f6f7dce2e7ep-63L, 0xf2c32564172d1507p-130L},  // 11/32
    {0xb7b0ca0f26f78474p-65L, -0xeab9bdba460376fap-130L, 0x9b23a81e57aae118p-63L, -0xef132de9b31ba27dp-130L},  // 12/32
    {0xc59269ca50d92b6ep-65L, -0xbd1722dc15ebae44p-130L, 0x97ab402f8d327759p-63L, 0xb8d28dce07332533p-128L},  // 13/32
    {0xd327761e611fe5b6p-65L, 0x84f92bd2003ce26dp-130L, 0x9445fd1a8920c8c7p-63L, 0xd09cf4450352020ep-129L},  // 14/32
    {0xe06da64a764f7c68p-65L, -0xe73849a619cd1ff1p-131L, 0x90f4710f83d4e31bp-63L, -0xb3186368761c44bfp-129L},  // 15/32
    {0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L, 0x8db70c975df22363p-63L, 0xd19aa220a39af321p-128L},  // 16/32
    {0xfa06e85aa0a0be5cp-65L, 0xcda478fabb91d984p-130L, 0x8a8e208b7940929ep-63L, -0xa9dc5927ad2c3cbfp-128L},  // 17/32
    {0x832bf4a6d9867e2ap-64L, 0x96d41396c34a2b82p-129L, 0x8779e04eb4a58320p-63L, -0xc1dd44b45fecdc1fp-128L},  // 18/32
    {0x892aecdfde9547b5p-64L, 0x94478fc472b4afb9p-132L, 0x847a6432321e1e5ap-63L, 0x80484c1aba8ceea7p-128L},  // 19/32
    {0x8f005d5ef7f59f9bp-64L, 0xb906bc2ccb886e8fp-129L, 0x818fabf2a56df267p-63L, 0xb4259c026fd0096bp-130L},  // 20/32
    {0x94ac72c9847186f6p-64L, 0xc6279c9fbc5197c8p-131L, 0xfd73427abe5ffd73p-64L, 0xe18fa306145c0d53p-129L},  // 21/32
    {0x9a2f80e671bdda20p-64L, 0x844df1c4409fe77ap-129L, 0xf7f0345dd113aa49p-64L, 0x8ecb9869c2d08bcbp-129L},  // 22/32
    {0x9f89fdc4f4b7a1edp-64L, -0xe96db3761f1fc40cp-133L, 0xf295b77f4e19e27dp-64L, -0xde4f9a9a9a9d907bp-129L},  // 23/32
    {0xa4bc7d1934f70924p-64L, 0xcd43f9522bed64f7p-131L, 0xed63382b0dda7b45p-64L, 0xdfc88bd978751a07p-129L},  // 24/32
    {0xa9c7abdc4830f5c9p-64L, -0xdd2af694830d9814p-129L, 0xe8580967faa08ea1p-64L, -0xfbb7f3d7981f4a75p-133L},  // 25/32
    {0xaeac4c38b4d8c080p-64L, 0xa392f179f2903850p-131L, 0xe373690b8df8c3e9p-64L, 0xea34cdcf86cc6531p-129L},  // 26/32
    {0xb36b31c91f043691p-64L, 0xb20282e888c5f274p-129L, 0xdeb4837b23cd4dd8p-64L, 0xc22e0e8af55501a2p-130L},  // 27/32
    {0xb8053e2bc2319e74p-64L, -0xd3496ab7bd6eef0bp-130L, 0xda1a7718809fe5f6p-64L, -0x8341c0761dd81536p-129L},  // 28/32
    {0xbc7b5deae98af281p-64L, -0xafbb3fe45fc135c0p-130L, 0xd5a45759594691e9p-64L, -0x9508d5dfccaef1dcp-129L},  // 29/32
    {0xc0ce85b8ac526641p-64L, -0xec453a7722da0bb6p-129L, 0xd1512f8b967f1e29p-64L, -0xa13b5ad9b5810507p-137L},  // 30/32
    {0xc4ffaffabf8fbd55p-64L, -0xe69785de86c3fbbdp-129L, 0xcd2005498341c715p-64L, -0xc9ddfe6eb9721fbfp-134L},  // 31/32
    {0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L, 0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L},  // 32/32
};
// clang-format on

// The series of atan t for |t| <= 1/64, to t^11.
inline long double ArcTanSeries(long double t) {
    const long double z = t * t, z2 = z * z, z4 = z2 * z2;
    const long double p =
        (-1.0L / 3 + z * (1.0 / 5)) + z2 * (-1.0 / 7 + z * (1.0 / 9)) + z4 * (-1.0 / 11);
    return t + t * z * p;
}

}  // namespace extended_trig

inline long double SinExt(long double x) {
    using namespace extended_trig;
    const TReduced a = ReduceToQuarter(x);
    switch (a.Quadrant) {
        case 0: return SinSeries(a.R);
        case 1: return CosSeries(a.R);
        case 2: return -SinSeries(a.R);
        case 3: return -CosSeries(a.R);
        default: return std::sin(x);
    }
}

inline long double CosExt(long double x) {
    using namespace extended_trig;
    const TReduced a = ReduceToQuarter(x);
    switch (a.Quadrant) {
        case 0: return CosSeries(a.R);
        case 1: return -SinSeries(a.R);
        case 2: return -CosSeries(a.R);
        case 3: return SinSeries(a.R);
        default: return std::cos(x);
    }
}

inline void SinCosExt(long double x, long double& Sin, long double& Cos) {
    using namespace extended_trig;
    const TReduced a = ReduceToQuarter(x);
    if (a.Quadrant < 0) {
        Sin = std::sin(x);
        Cos = std::cos(x);
        return;
    }
    const long double s = SinSeries(a.R), c = CosSeries(a.R);
    switch (a.Quadrant) {
        case 0:
            Sin = s;
            Cos = c;
            break;
        case 1:
            Sin = c;
            Cos = -s;
            break;
        case 2:
            Sin = -s;
            Cos = -c;
            break;
        default:
            Sin = -c;
            Cos = s;
            break;
    }
}

// With c the nearest multiple of 1/32 to |x| (or to 1/|x| beyond 1):
// atan |x| = atan c + atan((|x| - c) / (1 + |x| c)), or
// atan |x| = (pi/2 - atan c) - atan((1 - c |x|) / (|x| + c)); the second
// argument stays within 1/64.
inline long double ArcTanExt(long double x) {
    using namespace extended_trig;
    const long double a = std::fabs(x);
    if (std::numeric_limits<long double>::digits != 64 || !(a < 0x1p64L)) return std::atan(x);
    const bool inverted = a > 1;
    const long double whole = RoundToWholeUnchecked((inverted ? 1 / a : a) * 32);
    const long double c = whole / 32;
    const TArcTanEntry& e = ArcTanTable[static_cast<int>(static_cast<double>(whole))];
    const long double r = inverted ? e.CoHigh + (e.CoLow - ArcTanSeries((1 - c * a) / (a + c)))
                                   : e.High + (ArcTanSeries((a - c) / (1 + a * c)) + e.Low);
    return x < 0 ? -r : r;
}

}  // namespace natal
