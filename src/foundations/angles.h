#pragma once
// Angle arithmetic in degrees (Doubles, extended-precision intermediates):
// reduction into a range, distances and signed differences, arc tests,
// interpolation and linear maps, arctangent and arcsine, sine and cosine in
// degrees.

#include <cstdint>

#include "foundations/rect.h"

namespace natal {

inline constexpr double DegToRad = 0.017453292519943295;  // pi / 180
inline constexpr double RadToDeg = 57.29577951308232;     // 180 / pi
inline constexpr double HalfPi = 1.5707963267948966;
inline constexpr long double PiExt = 3.141592653589793238462643383279502884L;
inline constexpr long double TwoPiExt = 2.0L * PiExt;
inline constexpr long double RadToDegExt = 180.0L / PiExt;

// The largest whole number not above X (EMathError outside the Integer range).
std::int32_t FloorInt(double X);
// X - FloorInt(X), in [0, 1).
double FracPos(double X);
// X reduced into [0, N).
double NormMod(std::uint16_t N, double X);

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
long double InterpAngle(long double Y1, long double Y2, long double X1, long double X2, long double X);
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

}  // namespace natal
