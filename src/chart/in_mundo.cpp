// In Mundo positions: the root of the mundane equation on a split interval,
// or a third-order Newton iteration for circumpolar bodies.

#include "chart/in_mundo.h"

#include <array>
#include <cmath>

#include "chart/degree_trig.h"
#include "chart/reduce_degrees.h"
#include "foundations/angles.h"
#include "foundations/spherical_astronomy.h"

namespace natal {

namespace {

constexpr long double Pi = PiExt;
constexpr long double RadPerDeg = DegToRadExt;
constexpr long double DegPerRad = RadToDegExt;

long double Sin(long double x) { return SinDegExt(x); }
long double Cos(long double x) { return CosDegExt(x); }

// The places for roots, the first free one taking each new root.
struct MundoRoots {
    std::array<double, 4> Places{NoValue, NoValue, NoValue, NoValue};
    void AddMundoRoot(double P) {
        for (auto& r : Places) {
            if (r == NoValue) {
                r = P;
                return;
            }
        }
    }
};

double CircumpolarPosition(long double RAMC, long double alpha, long double delta, long double phi,
                           long double A, bool Above) {
    long double Q = NormMod(360, static_cast<double>(alpha - RAMC + 270));
    bool startS2;
    if (A > static_cast<long double>(HalfPi)) {
        startS2 = Q > 180;
    } else {
        startS2 = !(Q > 180);
    }
    if (Q > 180) {
        Q = Q - 180;
        delta = -delta;
    }
    const long double a = (Sin(phi) * Sin(delta) / Cos(phi)) / Cos(delta);
    const long double k = 2 * a / Pi;
    const long double q = Q * RadPerDeg;
    long double x = startS2 ? (q - a) / (1 - k) : (Q > 90 ? 0.0L : Pi);
    for (int i = 0; i < 10; ++i) {
        long double s, c;
        SinCosExt(x - q, s, c);
        const long double f = k * x - a - s;
        const long double p = c - k;
        x = x + f / p + 0.5L * s * f * f / (p * p * p);
    }
    long double pos = x * DegPerRad;
    if (Above) pos += 180;
    return static_cast<double>(pos);
}

}  // namespace

double SolveMundoInterval(const TMundoEquation& g, long double L, long double R, int MaxSteps) {
    long double gL = g(L), gR = g(R);
    if (gL * gR >= 0) return NoValue;
    long double d = L;
    for (int step = 0; step < MaxSteps; ++step) {
        d = (L * gR - R * gL) / (gR - gL);
        const long double gd = g(d);
        if (gL * gd > 0) {
            L = d;
            gL = gd;
        } else {
            R = d;
            gR = gd;
        }
        if (fabsl(gd) < 1e-10L) break;
    }
    return Reduce360(static_cast<double>(d - 90));
}

double MundoPosition(double RAMC, double RA, double Decl, double Latitude) {
    const long double phi = Latitude, delta = Decl;
    const long double H = static_cast<long double>(RAMC) - RA;
    long double sinPhi, cosPhi, sinDelta, cosDelta;
    SinCosDegExt(phi, sinPhi, cosPhi);
    SinCosDegExt(delta, sinDelta, cosDelta);
    const bool Above = cosPhi * Cos(H) * cosDelta + sinPhi * sinDelta > 0;
    const long double A = (sinPhi * sinDelta / cosPhi) / cosDelta;
    if (A > static_cast<long double>(HalfPi) || A < -static_cast<long double>(HalfPi)) return CircumpolarPosition(RAMC, RA, delta, phi, A, Above);

    long double K1, K2, U, V;
    if (Above) {
        K1 = 0, K2 = A / 90, U = -90, V = 90;
    } else {
        K1 = 2 * A, K2 = -A / 90, U = 90, V = 270;
    }
    const TMundoEquation g{H, K1, K2};
    MundoRoots roots;
    // Only the first root counts, so the sub-intervals after it are not searched.
    auto solve = [&](long double L, long double R) {
        if (roots.Places[0] != NoValue) return;
        const double root = SolveMundoInterval(g, L, R);
        if (root != NoValue) roots.AddMundoRoot(root);
    };
    const long double W = ArcCosR(static_cast<double>(-K2 * 180 / Pi)) * DegPerRad;
    long double C1 = W - H + 360.0L * FloorInt(static_cast<double>((H + V) / 360 - W / 360));
    long double C2 = -H - W + 360.0L * FloorInt(static_cast<double>((H + V) / 360 + W / 360));
    bool has1 = U < C1 && C1 <= V, has2 = U < C2 && C2 <= V;
    if (!has1 && has2) {
        C1 = C2;
        has1 = true;
        has2 = false;
    }
    if (has1 && has2 && C1 > C2) std::swap(C1, C2);

    if (!has1) {
        solve(U, V);
    } else if (!has2) {
        solve(U, C1);
        solve(C1, V);
    } else {
        solve(U, C1);
        solve(C1, C2);
        solve(C2, V);
    }
    return roots.Places[0];
}

void CalcInMundo(const TChartHeader& Header, std::span<const double> RA, std::span<const double> Decl,
                 std::span<double> InMundo) {
    for (int i = 0; i < 10; ++i) InMundo[i] = NoValue;
    const double RAMC = 15 * LocalSiderealTime(ChartDateToT(Header), ChartLongitude(Header));
    const double phi = ChartLatitude(Header);
    for (int i = 0; i < 10; ++i) {
        if (RA[i] == NoValue || Decl[i] == NoValue) continue;
        const double P = MundoPosition(RAMC, RA[i], Decl[i], phi);
        if (P != NoValue) InMundo[i] = Reduce360(P);
    }
}

}  // namespace natal
