// In Mundo positions: the root of the mundane equation on a split interval,
// or a third-order Newton iteration for circumpolar bodies.

#include "chart/in_mundo.h"

#include <array>
#include <cmath>
#include <optional>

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

// Called only for |A| > Pi/2, so k = 2a/Pi lies outside -1..1. The function k x - a - sin(x - q)
// then has a slope that never changes sign, and its values at 0 and Pi, sin q - a and a - sin q,
// are of opposite signs: there is exactly one root, between them. The result is not reduced to a
// full circle.
double CircumpolarPosition(long double RAMC, long double alpha, long double delta, long double phi,
                           long double A, bool Above) {
    long double Q = NormMod(360, static_cast<double>(alpha - RAMC + 270));
    bool startS2;
    // startS2 comes out true exactly when a, after the change of sign below, is negative. Then k <
    // -1, so the divisor 1 - k of that starting value exceeds 2.
    if (A > static_cast<long double>(HalfPi)) {
        startS2 = Q > 180;
    } else {
        startS2 = !(Q > 180);
    }
    // The right half of the circle is solved as the opposite point, so that q stays within 0..Pi.
    // A body on the upper meridian has Q = 270, which becomes 90; x = Pi/2 solves the equation,
    // and Above turns the 90 degrees into 270.
    if (Q > 180) {
        Q = Q - 180;
        delta = -delta;
    }
    const long double a = (Sin(phi) * Sin(delta) / Cos(phi)) / Cos(delta);
    const long double k = 2 * a / Pi;
    const long double q = Q * RadPerDeg;
    // The first start replaces sin(x - q) by x - q, which makes the equation linear; otherwise the
    // search starts from an end of 0..Pi.
    long double x = startS2 ? (q - a) / (1 - k) : (Q > 90 ? 0.0L : Pi);
    for (int i = 0; i < 10; ++i) {
        long double s, c;
        SinCosExt(x - q, s, c);
        const long double f = k * x - a - s;
        // p is the negated derivative of f, hence the plus sign of the Newton term. It cannot be
        // 0, since |k| > 1. The last term adds the curvature of f, whose second derivative is s.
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
    // Strictly opposite signs are needed here: they keep gR - gL away from 0 in the division
    // below, and each step preserves them.
    if (gL * gR >= 0) return NoValue;
    long double d = L;
    for (int step = 0; step < MaxSteps; ++step) {
        // The chord through both ends is cut with zero. For H = K1 = K2 = 0 on -90..90 the end
        // values are -1 and 1, so d = 0, and d - 90 reduces to 270, the upper meridian.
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

namespace {

// The sine and cosine of the place's latitude, the same for every body.
struct MundoPlace {
    long double phi, sinPhi, cosPhi;
    explicit MundoPlace(double Latitude) : phi(Latitude) { SinCosDegExt(phi, sinPhi, cosPhi); }
};

// One body's search for the first root of its equation over its
// sub-intervals, SolveMundoInterval on each in turn, advanced one value of the
// equation at a time: the searches of the ten bodies are independent chains
// of slow operations, and taking a step of each in turn lets the processor
// work on several at once. Every value is the one the search alone takes.
class MundoSearch {
public:
    // sinDelta and cosDelta: those of Decl.
    MundoSearch(double RAMC, double RA, double Decl, long double sinDelta, long double cosDelta,
                const MundoPlace& place) {
        const long double phi = place.phi, delta = Decl;
        const long double H = static_cast<long double>(RAMC) - RA;
        const long double sinPhi = place.sinPhi, cosPhi = place.cosPhi;
        // The sign of the sine of the altitude; a body exactly on the horizon counts as below it.
        const bool Above = cosPhi * Cos(H) * cosDelta + sinPhi * sinDelta > 0;
        const long double A = (sinPhi * sinDelta / cosPhi) / cosDelta;
        // Beyond Pi/2 the arccosine argument for W, which is -2A/Pi in size, would leave -1..1.
        // This limit therefore decides between the two methods, not |A| > 1, where a body stops
        // rising and setting.
        if (A > static_cast<long double>(HalfPi) || A < -static_cast<long double>(HalfPi)) {
            Finish(CircumpolarPosition(RAMC, RA, delta, phi, A, Above));
            return;
        }

        // The half circle above the horizon is x in -90..90, the one below 90..270. The two
        // equations agree at the horizon: both give cos H + A at x = 90.
        long double K1, K2, U, V;
        if (Above) {
            K1 = 0, K2 = A / 90, U = -90, V = 90;
        } else {
            K1 = 2 * A, K2 = -A / 90, U = 90, V = 270;
        }
        g_ = TMundoEquation{H, K1, K2};
        // The slope of g vanishes where cos(x + H) = -K2 180/Pi, that is at x = -H + W and x = -H
        // - W, give or take full turns. The floors pick the largest such x not above V. Split at
        // these points, g is monotonic on each piece and has at most one root there.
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
        // The ends of the sub-intervals: U..V, U..C1..V or U..C1..C2..V.
        ends_[0] = U;
        if (!has1) {
            ends_[1] = V;
            intervals_ = 1;
        } else if (!has2) {
            ends_[1] = C1;
            ends_[2] = V;
            intervals_ = 2;
        } else {
            ends_[1] = C1;
            ends_[2] = C2;
            ends_[3] = V;
            intervals_ = 3;
        }
        BeginInterval();
    }

    bool Done() const { return phase_ == Phase::Done; }
    // The first root as a mundane position, or NoValue.
    double Position() const { return position_; }

    // One value of the equation and what follows from it.
    void Step() {
        switch (phase_) {
            case Phase::LeftEnd:
                gL_ = g_(L_);
                phase_ = Phase::RightEnd;
                return;
            case Phase::RightEnd:
                gR_ = g_(R_);
                if (gL_ * gR_ >= 0) {
                    NextInterval();
                    return;
                }
                d_ = L_;
                steps_ = 0;
                phase_ = Phase::Iterate;
                // Matches SolveMundoInterval, which returns the left end when no steps are
                // allowed.
                if (steps_ >= MundoMaxSteps) Finish(Reduce360(static_cast<double>(d_ - 90)));
                return;
            case Phase::Iterate: {
                d_ = (L_ * gR_ - R_ * gL_) / (gR_ - gL_);
                const long double gd = g_(d_);
                if (gL_ * gd > 0) {
                    L_ = d_;
                    gL_ = gd;
                } else {
                    R_ = d_;
                    gR_ = gd;
                }
                if (fabsl(gd) < 1e-10L || ++steps_ >= MundoMaxSteps)
                    Finish(Reduce360(static_cast<double>(d_ - 90)));
                return;
            }
            case Phase::Done: return;
        }
    }

private:
    enum class Phase { LeftEnd, RightEnd, Iterate, Done };

    void BeginInterval() {
        L_ = ends_[interval_];
        R_ = ends_[interval_ + 1];
        phase_ = Phase::LeftEnd;
    }
    void NextInterval() {
        if (++interval_ < intervals_)
            BeginInterval();
        else
            Finish(NoValue);
    }
    void Finish(double Position) {
        position_ = Position;
        phase_ = Phase::Done;
    }

    // The constructor leaves this equation unset for a circumpolar body; Step does nothing then,
    // as the phase is already Done.
    TMundoEquation g_{0, 0, 0};
    std::array<long double, 4> ends_{};
    int intervals_ = 0, interval_ = 0, steps_ = 0;
    long double L_ = 0, R_ = 0, gL_ = 0, gR_ = 0, d_ = 0;
    Phase phase_ = Phase::Done;
    double position_ = NoValue;
};

}  // namespace

double MundoPosition(double RAMC, double RA, double Decl, double Latitude) {
    long double sinDelta, cosDelta;
    SinCosDegExt(Decl, sinDelta, cosDelta);
    MundoSearch search(RAMC, RA, Decl, sinDelta, cosDelta, MundoPlace(Latitude));
    while (!search.Done()) search.Step();
    return search.Position();
}

void CalcInMundo(const TChartHeader& Header, std::span<const double> RA,
                 std::span<const double> Decl, std::span<double> InMundo,
                 const TDeclinationTrig* DeclTrig) {
    for (int i = 0; i < MainBodyCount; ++i) InMundo[i] = NoValue;
    const double RAMC = 15 * LocalSiderealTime(ChartDateToT(Header), ChartLongitude(Header));
    const MundoPlace place(ChartLatitude(Header));
    // A body without right ascension or declination gets no search and keeps NoValue.
    std::array<std::optional<MundoSearch>, MainBodyCount> searches;
    const TDeclinationTrig trig = DeclTrig ? *DeclTrig : DeclinationTrigOf(Decl);
    for (std::size_t i = 0; i < MainBodyCount; ++i)
        if (RA[i] != NoValue && Decl[i] != NoValue)
            searches[i].emplace(RAMC, RA[i], Decl[i], trig.Sin[i], trig.Cos[i], place);
    // Each round advances every unfinished search by one step; the loop ends after a round that
    // finds none.
    for (bool busy = true; busy;) {
        busy = false;
        for (auto& search : searches)
            if (search && !search->Done()) {
                search->Step();
                busy = true;
            }
    }
    for (int i = 0; i < MainBodyCount; ++i) {
        if (!searches[i]) continue;
        const double P = searches[i]->Position();
        // The reduction matters for circumpolar bodies, whose position arrives unreduced.
        if (P != NoValue) InMundo[i] = Reduce360(P);
    }
}

}  // namespace natal
