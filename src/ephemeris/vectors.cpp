/*
 * Converts between polar and rectangular coordinates, turns ecliptic vectors into equatorial ones
 * and applies nutation. Polar angles are in degrees, while the nutation angles are in radians. The
 * two functions that change a vector in place keep the trigonometry for a moment T in a
 * thread_local holder, so threads share no state.
 */
#include "ephemeris/vectors.h"

#include <cmath>

#include "ephemeris/last_value.h"
#include "ephemeris/series_trig.h"
#include "foundations/angles.h"
#include "rtl/numbers.h"

namespace natal {

TVector PolarToCart(double R, double B, double L) {
    double sb, cb, sl, cl;
    SinCosD(B, sb, cb);
    SinCosD(L, sl, cl);
    const long double r = R;
    return {static_cast<double>(r * cb * cl), static_cast<double>(r * cb * sl),
            static_cast<double>(r * sb)};
}

// A negative longitude is raised by a turn, so -90 becomes 270. The root passed as X for B is
// never negative, which keeps B within -90 to 90. A zero vector gives zero for R, L and B.
TPolar CartToPolar(const TVector& v) {
    const long double x = v.X, y = v.Y, z = v.Z;
    TPolar p;
    p.R = static_cast<double>(std::sqrt(x * x + y * y + z * z));
    long double L = ArcTan2Signed(v.Y, v.X);
    if (L < 0) L += 360;
    p.L = static_cast<double>(L);
    p.B = ArcTan2Signed(v.Z, static_cast<double>(std::sqrt(x * x + y * y)));
    return p;
}

double ArcTan2Signed(double Y, double X) {
    if (X == 0 && Y == 0) return 0;
    constexpr long double RadiansPerDegree = 0.0174532925199433L;
    const long double a = std::fabs(static_cast<long double>(X));
    const long double b = std::fabs(static_cast<long double>(Y));
    // Dividing the smaller magnitude by the larger keeps the ratio at most 1 and the divisor
    // nonzero. For X = -1, Y = -1 this gives 45, the X test makes it 135 and the Y test -135.
    long double h =
        a > b ? ArcTan(b / a) / RadiansPerDegree : 90 - ArcTan(a / b) / RadiansPerDegree;
    if (X < 0) h = 180 - h;
    if (Y < 0) h = -h;
    return static_cast<double>(h);
}

namespace {

// Cosine and sine of an obliquity.
struct TObliquityTrig {
    long double Cos = 1, Sin = 0;
};

}  // namespace

void EclToEquVector(TVector& v, double T) {
    thread_local TLastValue<double, TObliquityTrig> meanObliquity;
    // The lambda depends on T alone, the key of the holder; any further input would have to become
    // part of the key.
    const TObliquityTrig& e = meanObliquity.Get(T, [T] {
        const long double t = T;
        // The mean obliquity of date, degrees.
        const double eps = static_cast<double>(
            23.43929111L - (46.815L + (0.00059L - 0.001813L * t) * t) * t / 3600);
        return TObliquityTrig{CosD(eps), SinD(eps)};
    });
    // Both new components need the old Y and Z, so they are copied before either is written. X is
    // the rotation axis and stays as it is.
    const long double y = v.Y, z = v.Z;
    v.Y = static_cast<double>(y * e.Cos - z * e.Sin);
    v.Z = static_cast<double>(y * e.Sin + z * e.Cos);
}

// The series terms are in arcseconds, but both results leave in radians, as NutateEquVector needs:
// 17.2 arcseconds become about 0.0000834.
void Nutation(double T, double& DeltaPsi, double& DeltaEps) {
    constexpr long double TwoPi = 6.283185307L;
    constexpr long double ArcsecPerRadian = 206264.8062L;
    const long double t = T;
    // Fractional parts keep their sign here (x minus its truncation).
    const long double LS = TwoPi * Frac(0.993133L + 99.997306L * t);
    const long double D = TwoPi * Frac(0.827362L + 1236.853087L * t);
    const long double F = TwoPi * Frac(0.259089L + 1342.227826L * t);
    const long double N = TwoPi * Frac(0.347346L - 5.372447L * t);
    DeltaPsi =
        static_cast<double>((-17.200L * Sin(N) - 1.319L * Sin(2 * (F - D + N)) -
                             0.227L * Sin(2 * (F + N)) + 0.206L * Sin(2 * N) + 0.143L * Sin(LS)) /
                            ArcsecPerRadian);
    DeltaEps = static_cast<double>((9.203L * Cos(N) + 0.574L * Cos(2 * (F - D + N)) +
                                    0.098L * Cos(2 * (F + N)) - 0.090L * Cos(2 * N)) /
                                   ArcsecPerRadian);
}

namespace {

// The nutation and the mean obliquity it is applied with, for one moment.
struct TNutationOfDate {
    long double DeltaPsi = 0, DeltaEps = 0, CosEps = 1, SinEps = 0;
};

}  // namespace

void NutateEquVector(TVector& v, double T) {
    thread_local TLastValue<double, TNutationOfDate> nutation;
    const TNutationOfDate& n = nutation.Get(T, [T] {
        double DeltaPsi, DeltaEps;
        Nutation(T, DeltaPsi, DeltaEps);
        // Radians here, for Cos and Sin, unlike the degrees in EclToEquVector; 0.4090928 is about
        // 23.4393 degrees.
        const long double eps = 0.4090928L - 0.00022696L * static_cast<long double>(T);
        return TNutationOfDate{DeltaPsi, DeltaEps, Cos(eps), Sin(eps)};
    });
    const long double c = n.DeltaPsi * n.CosEps, s = n.DeltaPsi * n.SinEps;
    const long double x = v.X, y = v.Y, z = v.Z, de = n.DeltaEps;
    // A first-order rotation, valid because the nutation angles are tiny. The three corrections
    // use the unchanged x, y and z and are together perpendicular to the vector, so its length
    // changes only in second order.
    const long double dX = -(c * y + s * z);
    const long double dY = c * x - de * z;
    const long double dZ = s * x + de * y;
    v.X = static_cast<double>(x + dX);
    v.Y = static_cast<double>(y + dY);
    v.Z = static_cast<double>(z + dZ);
}

// Velocity is the time derivative of Position by the product rule. L and B are in degrees, but dL
// and dB must be in radians per unit of time. With L = B = 0, R = 2 and dL = 0.1 alone, Velocity
// is (0, 0.2, 0).
void PolarToCartMotion(double L, double B, double R, double dL, double dB, double dR,
                       TVector& Position, TVector& Velocity) {
    double sinL, cosL, sinB, cosB;
    SinCosD(L, sinL, cosL);
    SinCosD(B, sinB, cosB);
    const long double cL = cosL, sL = sinL, cB = cosB, sB = sinB;
    const long double r = R, dl = dL, db = dB, dr = dR;
    Position.X = static_cast<double>(r * cL * cB);
    Position.Y = static_cast<double>(r * sL * cB);
    Position.Z = static_cast<double>(r * sB);
    Velocity.X = static_cast<double>(dr * cL * cB - dl * r * sL * cB - db * r * cL * sB);
    Velocity.Y = static_cast<double>(dr * sL * cB + dl * r * cL * cB - db * r * sL * sB);
    Velocity.Z = static_cast<double>(dr * sB + db * r * cB);
}

}  // namespace natal
