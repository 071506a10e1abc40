/*
 * Finds the geocentric longitude of Uranus or Neptune from slowly changing orbital elements
 * instead of a full series. Mean elements are evaluated for T, perturbation corrections are
 * computed from them and added, and Kepler's equation then gives the place in the orbit. That
 * place is turned to the ecliptic and shifted from the Sun to the Earth. Elements, corrections and
 * intermediate values live in shared globals, so the steps must run in this order and not
 * concurrently.
 */
#include "ephemeris/outer_planet_elements.h"

#include <cmath>

#include "ephemeris/body_dispatch.h"
#include "foundations/angles.h"
#include "rtl/numbers.h"

namespace natal {

// The order must match Index − ElementsUranus, so Uranus is row 0 and Neptune row 1. T counts from
// 1900.0 here, not from J2000.0 as in the planetary series.
const std::array<TMeanElements, 2> MeanElementTable = {{
    // Uranus
    {{244.19747, 429.863546, 0.000316, -0.0000006},
     {0.0463444, -0.00002658, 0.000000077, 0},
     {0.772464, 0.0006253, 0.0000395, 0},
     {73.477111, 0.4986678, 0.0013117, 0},
     {72.64878, 428.37911, 0.000079, 0},
     19.21814},
    // Neptune
    {{84.457994, 219.885914, 0.0003205, -0.0000006},
     {0.00899704, 0.00000633, -0.000000002, 0},
     {1.779242, -0.0095436, -0.0000091, 0},
     {130.681389, 1.098935, 0.00024987, -0.000004718},
     {37.73063, 218.46134, -0.00007, 0},
     30.10957},
}};

// After OuterPlanetByElements the entry of the planet asked for holds corrected elements, while
// the other still holds mean ones.
std::array<TOrbitElements, 2> OuterElements;
TElementCorrections OuterCorrections;
TElementIntermediates OuterIntermediates;

namespace {

// SolveKepler stops after this many steps with its last estimate; near 1600
// it settles within three to six.
constexpr int KeplerStepLimit = 100;

// Nested multiplication in extended precision, rounded to double only once at the end.
double Polynomial(const TElementPolynomial& p, long double T) {
    return static_cast<double>(p.c0 + (p.c1 + (p.c2 + p.c3 * T) * T) * T);
}

long double SinDeg(long double degrees) { return SinD(static_cast<double>(degrees)); }
long double CosDeg(long double degrees) { return CosD(static_cast<double>(degrees)); }

// Index 6 or 7; any other index is outside the table.
TOrbitElements& ElementsOf(std::uint8_t Index) { return OuterElements.at(Index - ElementsUranus); }

}  // namespace

// Every element is overwritten, which also discards corrections added by an earlier
// OuterPlanetByElements. Repeated calls therefore do not pile them up.
void OuterPlanetElements(double T) {
    for (std::size_t k = 0; k < MeanElementTable.size(); ++k) {
        const TMeanElements& row = MeanElementTable[k];
        TOrbitElements& el = OuterElements[k];
        el.L = Polynomial(row.L, T);
        el.e = Polynomial(row.e, T);
        el.i = Polynomial(row.i, T);
        el.Node = Polynomial(row.Node, T);
        el.M = Polynomial(row.M, T);
        el.a = row.a;
    }
}

void OuterPlanetPerturbations(std::uint8_t Index, double T) {
    TElementCorrections c;  // all seven 0
    if (Index != ElementsUranus && Index != ElementsNeptune) {
        OuterCorrections = c;
        return;
    }
    const long double t = T;
    // Time in units of 500 years, offset by 0.1: for 1600, t = −3 gives u = −0.5.
    const long double u = t / 5 + 0.1L;
    const long double P = 237.47555L + 3034.9061L * t;  // Jupiter's mean longitude
    const long double Q = 265.9165L + 1222.1139L * t;   // Saturn's
    const long double S = 243.51721L + 428.4677L * t;   // Uranus's
    const long double G = 83.76922L + 218.4901L * t;    // Neptune's
    const long double W = 2 * P - 6 * Q + 3 * S;
    // The two motions nearly cancel: 2 × 218.4901 − 428.4677 = 8.5125 degrees per century, one
    // turn in about 42 centuries. This slow angle carries the largest terms of A and K.
    const long double H = 2 * G - S;
    const long double theta = G - S;
    // OuterPlanetElements must have run before. Until its first call the stored eccentricity is 0,
    // and K could not be divided by it.
    const long double e = ElementsOf(Index).e;  // before the correction Δe

    if (Index == ElementsUranus) {
        // Both differences are taken from the perturbed planet: S here, G in the Neptune branch.
        // The same names thus mean other angles there.
        const long double zeta = S - P, eta = S - Q;
        const long double A =
            0.001L * ((864.319L - 1.583L * u) * SinDeg(H) + (82.222L - 6.833L * u) * CosDeg(H) +
                      36.017L * SinDeg(2 * H) - 3.019L * CosDeg(2 * H) + 8.122L * SinDeg(W));
        const long double K = (0.019472L - 0.000947L * u) * CosDeg(H) + 0.120303L * SinDeg(H) +
                              0.006197L * SinDeg(2 * H);
        c.A = static_cast<double>(A);
        // L − M is the longitude of perihelion. L gains A and M gains A − K/e, so the perihelion
        // moves by K/e. With Neptune's e near 0.009, K is magnified about 111 times.
        c.dM = static_cast<double>(A - CheckedDiv(K, e));
        c.de = static_cast<double>(
            1e-7L * ((-3349 + 163 * u) * SinDeg(H) + 20981 * CosDeg(H) + 1311 * CosDeg(2 * H)));
        c.da = static_cast<double>(-0.003825L * CosDeg(H));
        c.dLambda = static_cast<double>(
            0.001L * ((10.122L - 0.988L * u) * SinDeg(S + eta) +
                      (-38.581L + 2.031L * u - 1.91L * u * u) * CosDeg(S + eta) +
                      (34.964L - 1.038L * u + 0.868L * u * u) * CosDeg(2 * S + eta) +
                      5.594L * SinDeg(S + 3 * theta) - 14.808L * SinDeg(zeta) -
                      5.794L * SinDeg(eta) + 2.347L * CosDeg(eta) + 9.872L * SinDeg(theta) +
                      8.803L * SinDeg(2 * theta) - 4.308L * SinDeg(3 * theta)));
        c.dBeta = static_cast<double>(
            1e-6L *
            ((458 * SinDeg(eta) - 642 * CosDeg(eta) - 517 * CosDeg(4 * theta)) * SinDeg(S) -
             (347 * SinDeg(eta) + 853 * CosDeg(eta) + 517 * SinDeg(4 * eta)) * CosDeg(S) +
             403 * (CosDeg(2 * theta) * SinDeg(2 * S) + SinDeg(2 * theta) * CosDeg(2 * S))));
        // The factor 1e-6 makes the bracket millionths of an AU; the constant alone is −0.025948
        // AU.
        c.dr = static_cast<double>(
            1e-6L * (-25948 + 4985 * CosDeg(zeta) - 1230 * CosDeg(S) + 3354 * CosDeg(eta) +
                     (5795 * CosDeg(S) - 1165 * SinDeg(S) + 1388 * CosDeg(2 * S)) * SinDeg(eta) +
                     (1351 * CosDeg(S) + 5702 * SinDeg(S) + 1388 * SinDeg(2 * S)) * CosDeg(eta) +
                     904 * CosDeg(2 * theta) + 894 * (CosDeg(theta) - CosDeg(3 * theta))));
    } else {
        const long double zeta = G - P, eta = G - Q;
        const long double A = (-0.589833L + 0.001089L * u) * SinDeg(H) +
                              (-0.056094L + 0.004658L * u) * CosDeg(H) - 0.024286L * SinDeg(2 * H);
        const long double K = 0.001L * (24.039L * SinDeg(H) - 25.303L * CosDeg(H) +
                                        6.206L * SinDeg(2 * H) - 5.992L * CosDeg(2 * H));
        c.A = static_cast<double>(A);
        c.dM = static_cast<double>(A - CheckedDiv(K, e));
        c.de = static_cast<double>(1e-7L * (4389 * SinDeg(H) + 4262 * CosDeg(H) +
                                            1129 * SinDeg(2 * H) + 1089 * CosDeg(2 * H)));
        c.da =
            static_cast<double>(1e-6L * (8189 * CosDeg(H) - 817 * SinDeg(H) + 781 * CosDeg(2 * H)));
        c.dLambda = static_cast<double>(
            0.001L *
            (-9.556L * SinDeg(zeta) - 5.178L * SinDeg(eta) + 2.572L * SinDeg(2 * theta) -
             2.972L * CosDeg(2 * theta) * SinDeg(G) - 2.833L * SinDeg(2 * theta) * CosDeg(G)));
        c.dBeta = static_cast<double>(0.000336L * CosDeg(2 * theta) * SinDeg(G) +
                                      0.000364L * SinDeg(2 * theta) * CosDeg(G));
        c.dr = static_cast<double>(1e-6L * (-40596 + 4992 * CosDeg(zeta) + 2744 * CosDeg(eta) +
                                            2044 * CosDeg(theta) + 1051 * CosDeg(2 * theta)));
    }
    // Replaces the whole set at once, so no value of a previously computed planet remains.
    OuterCorrections = c;
}

// Repeats E = M + e sin E, starting from E = M, with e converted to degrees to match the angles.
// For small e each step shrinks the error by about the factor e. With M = 90 and e = 0.046 the
// estimates are 92.6356 and 92.6328, and the third step changes less than 0.00001, so Steps is 3.
double SolveKepler(double M, double e, int& Steps) {
    const long double eDegrees = static_cast<long double>(e) * RadToDeg16Ext;
    long double E = M, next = M;
    Steps = 0;
    while (Steps < KeplerStepLimit) {
        next = M + eDegrees * SinDeg(E);
        ++Steps;
        const long double d = std::fabs(E - next);
        E = next;
        if (d <= 0.00001L) break;
    }
    return static_cast<double>(next);
}

double SolveKepler(double M, double e) {
    int steps;
    return SolveKepler(M, e, steps);
}

// An Index other than 6 or 7 makes ElementsOf throw std::out_of_range, after the shared elements
// and corrections have already been overwritten.
double OuterPlanetByElements(std::uint8_t Index, double T) {
    OuterPlanetElements(T);
    OuterPlanetPerturbations(Index, T);
    TOrbitElements& el = ElementsOf(Index);
    const TElementCorrections& c = OuterCorrections;
    // el refers to the shared table, so the corrections are added in place. They must be in before
    // SolveKepler, which needs the corrected M and e.
    el.L += c.A;
    el.M += c.dM;
    el.a += c.da;
    el.e += c.de;

    TElementIntermediates& w = OuterIntermediates;
    const long double e = el.e;
    w.E = SolveKepler(el.M, el.e);
    const long double E = w.E;
    // The true anomaly, in [0, 720).
    w.Nu = static_cast<double>(
        2 * static_cast<long double>(
                ArcTan2D(static_cast<double>(CheckedSqrt(CheckedDiv(1 + e, 1 - e)) * SinDeg(E / 2)),
                         static_cast<double>(CosDeg(E / 2)))));
    // The ellipse gives the radius from the corrected a and e; dr is added afterwards as a direct
    // correction in AU.
    w.r = static_cast<double>(el.a * (1 - e * CosDeg(E)) + c.dr);
    // Argument of latitude; none of L, M, Ω, u is reduced to one turn.
    w.u = static_cast<double>(static_cast<long double>(el.L) + w.Nu - el.M - el.Node);
    const long double u = w.u;
    // Projects the orbit onto the ecliptic: the tangent of the longitude from the node is cos i ·
    // tan u. Passing sine and cosine separately keeps the quadrant, which the tangent alone would
    // lose.
    w.Lambda = static_cast<double>(
        static_cast<long double>(ArcTan2D(static_cast<double>(CosDeg(el.i) * SinDeg(u)),
                                          static_cast<double>(CosDeg(u)))) +
        el.Node + c.dLambda);
    // The arcsine is in radians, dBeta in degrees. Without dBeta the latitude never exceeds the
    // inclination, about 0.77 degrees for Uranus.
    w.Beta = static_cast<double>(CheckedArcSin(SinDeg(u) * SinDeg(el.i)) * (180 / PiExt) + c.dBeta);

    const long double r = w.r, beta = w.Beta, lambda = w.Lambda;
    // The x axis points from the Earth to the Sun, which stands at (LastSunDist, 0). With r = 19.2
    // and the Sun at 1, a planet in the ecliptic at the Sun's longitude has x = 20.2; opposite the
    // Sun it has x = −18.2.
    w.x = static_cast<double>(r * CosDeg(beta) * CosDeg(lambda - LastSunLon) + LastSunDist);
    w.y = static_cast<double>(r * CosDeg(beta) * SinDeg(lambda - LastSunLon));
    // Adding the Sun's longitude turns the angle back from the Sun's direction to the equinox. The
    // sum can pass 360: 200 + 300 gives 500.
    return static_cast<double>(static_cast<long double>(ArcTan2D(w.y, w.x)) + LastSunLon);
}

}  // namespace natal
