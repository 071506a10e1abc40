#include "foundations/angles.h"

#include <cmath>
#include <limits>
#include <utility>

#include "rtl/numbers.h"

namespace natal {

// Directly on the Double: the floor of a Double lies in the Integer range
// exactly when the Double does, and truncation (one instruction) corrected by
// one below zero gives it, without passing an extended value through memory.
std::int32_t FloorInt(double X) {
    if (!(X >= -2147483648.0 && X < 2147483648.0)) throw EInvalidOp();
    std::int32_t whole = static_cast<std::int32_t>(X);
    if (whole > X) --whole;
    return whole;
}

namespace {

// X - FloorInt(X) as a Double: in [0, 1], where 1 comes only from a tiny
// negative X whose 1 - epsilon rounds up.
double WholeFraction(double X) {
    return static_cast<double>(X - static_cast<long double>(FloorInt(X)));
}

}  // namespace

double FracPos(double X) {
    double result = WholeFraction(X);
    return result >= 1.0 ? 0.0 : result;
}

double NormModGeneral(std::uint16_t N, double X) {
    if (N == 0) throw EZeroDivide("Division by zero");
    std::int32_t whole = FloorInt(X);
    std::int32_t r = whole % N;  // toward zero, so -N < r <= 0 for X < 0
    if (X < 0 && r != 0) r += N;
    // The fraction is taken unfolded: a tiny negative X is N - epsilon, which
    // rounds to N and so to 0, never to r = N - 1 alone.
    double result = static_cast<double>(r + static_cast<long double>(WholeFraction(X)));
    return result >= N ? 0.0 : result;
}

bool IsAhead(double A, double B) {
    return NormMod(360, static_cast<double>(static_cast<long double>(A) - B)) <= 180;
}

double AngDist(double D) {
    double a = NormMod(360, D);
    return a > 180 ? 360 - a : a;
}

double SignedDiff(double A, double B) {
    double distance = AngDist(static_cast<double>(static_cast<long double>(B) - A));
    return IsAhead(B, A) ? distance : -distance;
}

bool InArc(double A, double X, double B) {
    if (!IsAhead(B, A)) std::swap(A, B);
    return NormMod(360, static_cast<double>(static_cast<long double>(B) - A)) >=
           NormMod(360, static_cast<double>(static_cast<long double>(X) - A));
}

double MidPoint(double A, double B) {
    long double m = (static_cast<long double>(A) + B) / 2;
    if (AngDist(static_cast<double>(m - A)) > 90) return NormMod(360, static_cast<double>(m + 180));
    return static_cast<double>(m);
}

std::uint8_t SignOf(double Lon) {
    // A reduced longitude: the whole number of 30s in it, from a product
    // within a unit of it set right by exact multiples; the extended quotient
    // below, truncated, comes to the same for every Lon >= 0.
    if (Lon >= 0 && Lon < 360) {
        int whole = static_cast<int>(Lon * (1.0 / 30));
        if (30.0 * whole > Lon)
            --whole;
        else if (30.0 * (whole + 1) <= Lon)
            ++whole;
        return static_cast<std::uint8_t>(whole + 1);
    }
    std::int64_t sign = Trunc(Lon / 30.0L) + 1;
    // 360 up to 390 gives sign 1, as 0 up to 30 does; longitudes that were
    // not reduced still give their sign in 1..12.
    sign = ((sign - 1) % 12 + 12) % 12 + 1;
    return static_cast<std::uint8_t>(sign);
}

std::uint8_t CycleStep(std::uint8_t N, std::uint8_t Max, std::int8_t Dir) {
    if (Dir == -1) return N == 1 ? Max : static_cast<std::uint8_t>(N - 1);
    if (Dir == 1) return N == Max ? 1 : static_cast<std::uint8_t>(N + 1);
    return N;
}

std::int32_t ScaleInt(std::int32_t Lo, std::int32_t Hi, double X0, double X1, long double X) {
    if (X1 == X0) return Lo;
    try {
        long double span = static_cast<long double>(static_cast<std::int64_t>(Hi) - Lo);
        long double step = CheckedDiv((X - X0) * span, static_cast<long double>(X1) - X0);
        return RoundInt(static_cast<long double>(Lo) + Round(step));
    } catch (const EMathError&) {
        return Lo;
    }
}

long double Interp(long double Y0, long double Y1, long double X0, long double X1, long double X) {
    if (X1 == X0) return Y0;
    try {
        return CheckFinite(Y0 + CheckedDiv((Y1 - Y0) * (X - X0), X1 - X0));
    } catch (const EMathError&) {
        return Y0;
    }
}

long double InterpAngle(long double Y1, long double Y2, long double X1, long double X2,
                        long double X) {
    auto diff = [](long double a, long double b) {
        return static_cast<long double>(SignedDiff(static_cast<double>(a), static_cast<double>(b)));
    };
    long double shifted = Y1 + CheckedDiv(diff(Y1, Y2) * diff(X1, X), diff(X1, X2));
    return NormMod(360, static_cast<double>(shifted));
}

void MapRect(const TRect& Frame, const TRect& R, const TRect& Target, TRect& Out) {
    TRect mapped;
    mapped.Left = ScaleInt(Target.Left, Target.Right, Frame.Left, Frame.Right, R.Left);
    mapped.Right = ScaleInt(Target.Left, Target.Right, Frame.Left, Frame.Right, R.Right);
    mapped.Top = ScaleInt(Target.Top, Target.Bottom, Frame.Top, Frame.Bottom, R.Top);
    mapped.Bottom = ScaleInt(Target.Top, Target.Bottom, Frame.Top, Frame.Bottom, R.Bottom);
    if (mapped.Right < mapped.Left) std::swap(mapped.Left, mapped.Right);
    if (mapped.Bottom < mapped.Top) std::swap(mapped.Top, mapped.Bottom);
    Out = mapped;
}

double ArcTan2Rad(double Y, double X) {
    long double e = X == 0 ? static_cast<long double>(HalfPi)
                           : std::fabs(ArcTanExt(static_cast<long double>(Y) / X));
    int k = (X > 0 ? 1 : 0) + (Y >= 0 ? 1 : 0);
    long double result;
    if (k == 2) {
        result = e;
    } else if (k == 1) {
        result = X > 0 ? TwoPiExt - e : PiExt - e;
    } else {
        result = PiExt + e;
    }
    return static_cast<double>(result);
}

double ArcTan2D(double Y, double X) { return static_cast<double>(ArcTan2Rad(Y, X) * RadToDegExt); }

namespace {

// sqrt(1 - x^2), inline: EInvalidOp beyond +-1 or for NaN, as CheckedSqrt.
inline long double RootOfOneMinusSquare(long double x) {
    const long double v = 1 - x * x;
    if (!(v >= 0)) throw EInvalidOp();
    return std::sqrt(v);
}

}  // namespace

double ArcSinR(double X) {
    if (X == 1) return HalfPi;
    if (X == -1) return -HalfPi;
    long double x = X;
    return static_cast<double>(ArcTanExt(x / RootOfOneMinusSquare(x)));
}

double ArcCosR(double X) {
    if (X == 0) return HalfPi;
    long double x = X;
    return ArcTan2Rad(static_cast<double>(RootOfOneMinusSquare(x)), X);
}

namespace {

constexpr long double kSineLimit = 0x1p63L;  // the processor's sine range

long double DegreesToRadians(double X) {
    long double radians = static_cast<long double>(DegToRad) * X;
    if (std::isinf(radians)) throw EInvalidOp();
    return radians;
}

}  // namespace

double SinD(double X) {
    long double radians = DegreesToRadians(X);
    if (std::fabs(radians) >= kSineLimit) return 0;
    return static_cast<double>(SinExt(radians));
}

double CosD(double X) {
    long double radians = DegreesToRadians(X);
    if (std::fabs(radians) >= kSineLimit) return 0;
    return static_cast<double>(CosExt(radians));
}

void SinCosD(double X, double& Sin, double& Cos) {
    long double radians = DegreesToRadians(X);
    if (std::fabs(radians) >= kSineLimit) {
        Sin = 0;
        Cos = 0;
        return;
    }
    long double s, c;
    SinCosExt(radians, s, c);
    Sin = static_cast<double>(s);
    Cos = static_cast<double>(c);
}

}  // namespace natal
