/*
 * Adds a planet's heliocentric vector to the Sun's geocentric one and shifts the sum back by the
 * motion during the light time. The velocities for that shift come from short formulas in one mean
 * anomaly per body, which suffice because the correction is small. PolarToCartMotion turns each
 * position and its rates into a position vector and a velocity vector. The Sun's pair is kept per
 * thread and reused while the moment and the Sun's position stay the same.
 */
#include "ephemeris/geocentric_reduction.h"

#include <cmath>

#include "ephemeris/last_value.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_trig.h"

namespace natal {

namespace {

// Rates of a series body (dL, dB in 10^-4 radian per day, dR in 10^-4 AU per day).
struct TRates {
    // The order is dL, dR, dB, not the L, B, R used elsewhere. The braced returns below fill the
    // fields by position, so the distance rate comes second.
    long double dL = 0, dR = 0, dB = 0;
};

// The mean anomaly of a rate formula, 2π · Frac(c0 + c1 T).
long double Anomaly(long double c0, long double c1, long double T) {
    // c0 is in turns at J2000.0 and c1 in turns per century. For the Earth at T = 0, 0.9931266
    // turns are about 357.53 degrees.
    return MeanArgument(c0, c1, T);
}

// Cosines and sines of the multiples M, 2M, ..., nM of an anomaly, each pair
// from one reduction of its argument.
struct TAnomalyMultiples {
    long double c[5] = {}, s[5] = {};
    // n may be at most 4, the last index of the arrays. Entry 0 and entries above n stay 0, so a
    // formula that reads a multiple beyond n would silently lose that term.
    TAnomalyMultiples(long double M, int n) {
        for (int k = 1; k <= n; ++k) SinCos(k * M, s[k], c[k]);
    }
};

// Serves the Sun as well as the Earth, since both move at the same rate seen from each other. The
// mean of 172 units is 0.0172 radian, about 0.99 degrees a day. The latitude rate is taken as 0.
TRates EarthRates(long double T) {
    const TAnomalyMultiples m(Anomaly(0.9931266L, 99.9973604L, T), 1);
    return {172.00L + 5.75L * m.c[1], 2.87L * m.s[1], 0};
}

// The constant in each dL is the mean daily motion: Mercury's 714 units are 0.0714 radian, about
// 4.09 degrees a day. The cosine and sine terms vary it along the orbit.
TRates PlanetRates(int Body, long double T) {
    switch (Body) {
        case rbMercury: {
            const TAnomalyMultiples m(Anomaly(0.4855407L, 415.2014314L, T), 4);
            const long double* c = m.c;
            const long double* s = m.s;
            return {714.00L + 292.66L * c[1] + 71.96L * c[2] + 18.16L * c[3] + 4.61L * c[4] +
                        3.81L * s[2] + 2.43L * s[3] + 1.08L * s[4],
                    55.94L * s[1] + 11.36L * s[2] + 2.60L * s[3],
                    73.40L * c[1] + 29.82L * c[2] + 10.22L * c[3] + 3.28L * c[4] - 40.44L * s[1] -
                        16.55L * s[2] - 5.56L * s[3] - 1.72L * s[4]};
        }
        case rbVenus: {
            const TAnomalyMultiples m(Anomaly(0.1400197L, 162.5494552L, T), 1);
            return {280.00L + 3.79L * m.c[1], 1.37L * m.s[1], 9.54L * m.c[1] - 13.57L * m.s[1]};
        }
        case rbEarth: {
            const TRates e = EarthRates(T);
            // Longitude and distance change alike from either end of the Sun-Earth line, but
            // latitude has the opposite sign.
            return {e.dL, e.dR, -e.dB};
        }
        case rbMars: {
            const TAnomalyMultiples m(Anomaly(0.0538553L, 53.1662736L, T), 2);
            return {91.50L + 17.07L * m.c[1] + 2.03L * m.c[2], 12.98L * m.s[1] + 1.21L * m.s[2],
                    0.83L * m.c[1] + 2.80L * m.s[1]};
        }
        case rbJupiter: {
            const TAnomalyMultiples m(Anomaly(0.0565314L, 8.4302963L, T), 1);
            return {14.50L + 1.41L * m.c[1], 3.66L * m.s[1], 0.33L * m.s[1]};
        }
        case rbSaturn: {
            const TAnomalyMultiples m(Anomaly(0.8829867L, 3.3947688L, T), 1);
            return {5.84L + 0.65L * m.c[1], 3.09L * m.s[1], 0.24L * m.c[1]};
        }
        case rbUranus: {
            const TAnomalyMultiples m(Anomaly(0.3967117L, 1.1902849L, T), 1);
            return {2.05L + 0.19L * m.c[1], 1.86L * m.s[1], -0.03L * m.s[1]};
        }
        case rbNeptune: {
            const TAnomalyMultiples m(Anomaly(0.7214906L, 0.6068526L, T), 1);
            return {1.04L + 0.02L * m.c[1], 0.27L * m.s[1], 0.03L * m.s[1]};
        }
        case rbPluto: {
            // Three multiples are needed for c[3] in dL, although the other two rates stop at the
            // second.
            const TAnomalyMultiples m(Anomaly(0.0385795L, 0.4026667L, T), 3);
            return {0.69L + 0.34L * m.c[1] + 0.12L * m.c[2] + 0.05L * m.c[3],
                    6.66L * m.s[1] + 1.64L * m.s[2],
                    -0.08L * m.c[1] - 0.17L * m.s[1] - 0.09L * m.s[2]};
        }
        default:  // the Sun (no planet) and any other code
            // With zero rates the Sun, passed as a body at distance 0, has no velocity of its own
            // in the sum.
            return {};
    }
}

}  // namespace

namespace {

// The Sun's geocentric position and velocity: the same for every planet of
// one moment.
struct TSunKey {
    // All four inputs form the key, so a new Sun position at the same T is computed again.
    double T, L, B, R;
    bool operator==(const TSunKey&) const = default;
};
struct TSunMotion {
    TVector Position, Velocity;
};

// The reference points into this thread's cache and holds its values only until a call with
// another key, so use it before then.
const TSunMotion& SunMotion(double T, double LS, double BS, double RS) {
    thread_local TLastValue<TSunKey, TSunMotion> last;
    return last.Get({T, LS, BS, RS}, [&] {
        const TRates sun = EarthRates(T);
        TSunMotion m;
        PolarToCartMotion(LS, BS, RS, static_cast<double>(sun.dL), static_cast<double>(sun.dB),
                          static_cast<double>(sun.dR), m.Position, m.Velocity);
        return m;
    });
}

}  // namespace

void GeocentricVector(int Body, int Mode, double T, double L, double B, double R, double LS,
                      double BS, double RS, TVector& Helio, TVector& Geo) {
    const TRates planet = PlanetRates(Body, T);
    const TSunMotion& sun = SunMotion(T, LS, BS, RS);
    const TVector& sunPos = sun.Position;
    const TVector& sunVel = sun.Velocity;

    TVector planetVel;
    // Rates in 10^-4 units give a velocity in 10^-4 AU per day; F carries the matching factor.
    PolarToCartMotion(L, B, R, static_cast<double>(planet.dL), static_cast<double>(planet.dB),
                      static_cast<double>(planet.dR), Helio, planetVel);

    long double X = static_cast<long double>(Helio.X) + sunPos.X;
    long double Y = static_cast<long double>(Helio.Y) + sunPos.Y;
    long double Z = static_cast<long double>(Helio.Z) + sunPos.Z;
    // The light time uses this uncorrected distance once, without iterating.
    long double Delta0 = std::sqrt(X * X + Y * Y + Z * Z);
    // The Earth's distance from itself is zero, so the remainder of the sum is dropped. Delta0 = 0
    // also makes F zero, and each mode returns the zero vector.
    if (Body == rbEarth) X = Y = Z = Delta0 = 0;

    // 0.00578 days of light time per AU, times the unit of the velocities.
    const long double F = 0.00578L * Delta0 * 1e-4L;
    if (Mode == rmLightTime) {
        // Moves the planet back to where it was when the light left it. The Sun has no planetVel
        // and stays unchanged in this mode.
        X -= F * planetVel.X;
        Y -= F * planetVel.Y;
        Z -= F * planetVel.Z;
    } else if (Mode == rmLightTimeAberration) {
        // The Sun's geocentric velocity is the Earth's reversed, so the sum is the planet's
        // velocity relative to the Earth, and one step covers light time and aberration. For the
        // Sun itself only sunVel acts: 0.0172 times 0.00578 is about 0.0000994 radian, or 20.5
        // arcseconds.
        X -= F * (static_cast<long double>(planetVel.X) + sunVel.X);
        Y -= F * (static_cast<long double>(planetVel.Y) + sunVel.Y);
        Z -= F * (static_cast<long double>(planetVel.Z) + sunVel.Z);
    }
    Geo = {static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Z)};
}

}  // namespace natal
