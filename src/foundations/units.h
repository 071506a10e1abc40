#pragma once
// The angle and time units: degrees and radians, and T, Julian centuries of
// 36525 days from JD 2415020.0 (31 December 1899, 12:00). One definition of
// each; the formulas that write a unit with fewer digits of their own (the
// precession to 1950, the angles of vectors) keep theirs, since their last
// digits differ.

namespace natal {

// Degrees and radians in Doubles.
inline constexpr double DegToRad = 0.017453292519943295;  // pi / 180
inline constexpr double RadToDeg = 57.29577951308232;     // 180 / pi
inline constexpr double HalfPi = 1.5707963267948966;

// pi and degrees and radians in extended precision.
inline constexpr long double PiExt = 3.141592653589793238462643383279502884L;
inline constexpr long double TwoPiExt = 2.0L * PiExt;
inline constexpr long double RadToDegExt = 180.0L / PiExt;
inline constexpr long double DegToRadExt = PiExt / 180;
// 180 / pi as the 16 digits of RadToDeg, read as an extended value: a few
// formulas are written with it, and it is neither RadToDeg nor RadToDegExt in
// the last bits.
inline constexpr long double RadToDeg16Ext = 57.29577951308232L;

// T = (JD - EpochJD) / DaysPerCentury.
inline constexpr long double EpochJD = 2415020.0L;
inline constexpr long double DaysPerCentury = 36525.0L;

}  // namespace natal
