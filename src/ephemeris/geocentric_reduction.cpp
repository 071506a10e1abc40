#include "ephemeris/geocentric_reduction.h"

#include <cmath>

#include "ephemeris/last_value.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_trig.h"

namespace natal {

namespace {

// Rates of a series body (dL, dB in 10^-4 radian per day, dR in 10^-4 AU per day).
struct TRates {
  long double dL = 0, dR = 0, dB = 0;
};

// The mean anomaly of a rate formula, 2π · Frac(c0 + c1 T).
long double Anomaly(long double c0, long double c1, long double T) {
  return MeanArgument(c0, c1, T);
}

TRates EarthRates(long double T) {
  const long double M = Anomaly(0.9931266L, 99.9973604L, T);
  return {172.00L + 5.75L * Cos(M), 2.87L * Sin(M), 0};
}

TRates PlanetRates(int Body, long double T) {
  switch (Body) {
    case rbMercury: {
      const long double M = Anomaly(0.4855407L, 415.2014314L, T);
      return {714.00L + 292.66L * Cos(M) + 71.96L * Cos(2 * M) + 18.16L * Cos(3 * M) +
                  4.61L * Cos(4 * M) + 3.81L * Sin(2 * M) + 2.43L * Sin(3 * M) + 1.08L * Sin(4 * M),
              55.94L * Sin(M) + 11.36L * Sin(2 * M) + 2.60L * Sin(3 * M),
              73.40L * Cos(M) + 29.82L * Cos(2 * M) + 10.22L * Cos(3 * M) + 3.28L * Cos(4 * M) -
                  40.44L * Sin(M) - 16.55L * Sin(2 * M) - 5.56L * Sin(3 * M) - 1.72L * Sin(4 * M)};
    }
    case rbVenus: {
      const long double M = Anomaly(0.1400197L, 162.5494552L, T);
      return {280.00L + 3.79L * Cos(M), 1.37L * Sin(M), 9.54L * Cos(M) - 13.57L * Sin(M)};
    }
    case rbEarth: {
      const TRates e = EarthRates(T);
      return {e.dL, e.dR, -e.dB};
    }
    case rbMars: {
      const long double M = Anomaly(0.0538553L, 53.1662736L, T);
      return {91.50L + 17.07L * Cos(M) + 2.03L * Cos(2 * M), 12.98L * Sin(M) + 1.21L * Sin(2 * M),
              0.83L * Cos(M) + 2.80L * Sin(M)};
    }
    case rbJupiter: {
      const long double M = Anomaly(0.0565314L, 8.4302963L, T);
      return {14.50L + 1.41L * Cos(M), 3.66L * Sin(M), 0.33L * Sin(M)};
    }
    case rbSaturn: {
      const long double M = Anomaly(0.8829867L, 3.3947688L, T);
      return {5.84L + 0.65L * Cos(M), 3.09L * Sin(M), 0.24L * Cos(M)};
    }
    case rbUranus: {
      const long double M = Anomaly(0.3967117L, 1.1902849L, T);
      return {2.05L + 0.19L * Cos(M), 1.86L * Sin(M), -0.03L * Sin(M)};
    }
    case rbNeptune: {
      const long double M = Anomaly(0.7214906L, 0.6068526L, T);
      return {1.04L + 0.02L * Cos(M), 0.27L * Sin(M), 0.03L * Sin(M)};
    }
    case rbPluto: {
      const long double M = Anomaly(0.0385795L, 0.4026667L, T);
      return {0.69L + 0.34L * Cos(M) + 0.12L * Cos(2 * M) + 0.05L * Cos(3 * M),
              6.66L * Sin(M) + 1.64L * Sin(2 * M),
              -0.08L * Cos(M) - 0.17L * Sin(M) - 0.09L * Sin(2 * M)};
    }
    default:  // the Sun (no planet) and any other code
      return {};
  }
}

}  // namespace

namespace {

// The Sun's geocentric position and velocity: the same for every planet of
// one moment.
struct TSunKey {
  double T, L, B, R;
  bool operator==(const TSunKey&) const = default;
};
struct TSunMotion {
  TVector Position, Velocity;
};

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
  PolarToCartMotion(L, B, R, static_cast<double>(planet.dL), static_cast<double>(planet.dB),
                    static_cast<double>(planet.dR), Helio, planetVel);

  long double X = static_cast<long double>(Helio.X) + sunPos.X;
  long double Y = static_cast<long double>(Helio.Y) + sunPos.Y;
  long double Z = static_cast<long double>(Helio.Z) + sunPos.Z;
  long double Delta0 = std::sqrt(X * X + Y * Y + Z * Z);
  if (Body == rbEarth) X = Y = Z = Delta0 = 0;

  // 0.00578 days of light time per AU, times the unit of the velocities.
  const long double F = 0.00578L * Delta0 * 1e-4L;
  if (Mode == rmLightTime) {
    X -= F * planetVel.X;
    Y -= F * planetVel.Y;
    Z -= F * planetVel.Z;
  } else if (Mode == rmLightTimeAberration) {
    X -= F * (static_cast<long double>(planetVel.X) + sunVel.X);
    Y -= F * (static_cast<long double>(planetVel.Y) + sunVel.Y);
    Z -= F * (static_cast<long double>(planetVel.Z) + sunVel.Z);
  }
  Geo = {static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Z)};
}

}  // namespace natal
