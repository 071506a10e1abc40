/*
 * Computes the Moon's ecliptic position from a lunar series and turns it into equatorial
 * coordinates. Long-period corrections first adjust five arguments, four of which are expanded
 * into tables of scaled cosines and sines. Each row of the solar and latitude series picks one
 * multiple per argument, and the tables combine them into one cosine and sine. The weighted sums,
 * in arcseconds, then give longitude, latitude and distance. The equatorial routine starts from
 * that result and rotates it as a vector.
 */
#include "ephemeris/moon_series.h"

#include <cmath>

#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_trig.h"
#include "ephemeris/vectors.h"

namespace natal {

namespace {

// The Moon's theory writes 2π with one more unit in the last digit than the
// other series, and its own arcseconds per radian.
constexpr long double MoonTwoPi = 6.283185308L;
constexpr long double ArcsecPerRadian = 206264.81L;

// x is in turns, and whole turns are dropped before scaling to radians, so large arguments lose no
// accuracy in the sine. Sine(0.25) is the sine of a quarter turn, about 1.
[[gnu::always_inline]] inline long double Sine(long double x) {
    return Sin(MoonTwoPi * SeriesFrac(x));
}

// Cosines and sines of the multiples −H..H of one argument, entry j scaled by
// the argument's factor to the power |j|.
template <int H>
struct TMoonMultiples {
    // Entry j is stored at index j + H: with H = 4, entry −4 is at 0 and entry 4 at 8. Access is
    // not range-checked.
    double c[2 * H + 1], s[2 * H + 1];

    TMoonMultiples(long double angle, long double factor) {
        double* C = c + H;
        double* S = s + H;
        C[0] = 1;
        S[0] = 0;
        long double sine, cosine;
        SinCos(angle, sine, cosine);
        C[1] = static_cast<double>(factor * cosine);
        S[1] = static_cast<double>(factor * sine);
        // Adds the angle once more to the entry before. Entry 1 already carries the factor, so
        // each step multiplies it in again: entry 3 carries its cube.
        for (int j = 2; j <= H; ++j) AddTheta(C[j - 1], S[j - 1], C[1], S[1], C[j], S[j]);
        for (int j = 1; j <= H; ++j) {
            // The cosine is even and the sine odd. The factor is not inverted: entry −2 carries
            // its square just as entry 2 does.
            C[-j] = C[j];
            S[-j] = -S[j];
        }
    }
    double EntryCos(int j) const { return c[j + H]; }
    double EntrySin(int j) const { return s[j + H]; }
};

struct TMoonTables {
    TMoonMultiples<4> l;
    TMoonMultiples<3> ls;
    TMoonMultiples<4> F;
    TMoonMultiples<6> D;

    // (X, Y): cosine and sine of p·l + q·l' + r·F + s·D; a zero multiple is
    // skipped, no multiple at all gives (1, 0).
    void Term(int p, int q, int r, int s, double& X, double& Y) const {
        X = 1;
        Y = 0;
        bool first = true;
        // The first non-zero multiple is copied, later ones are added as angles. Row (1, 0, 0, −2)
        // thus copies l and then adds −2D with a single AddTheta.
        auto take = [&](double c, double sn) {
            if (first) {
                X = c;
                Y = sn;
                first = false;
            } else {
                AddTheta(X, Y, c, sn, X, Y);
            }
        };
        if (p != 0) take(l.EntryCos(p), l.EntrySin(p));
        if (q != 0) take(ls.EntryCos(q), ls.EntrySin(q));
        if (r != 0) take(F.EntryCos(r), F.EntrySin(r));
        if (s != 0) take(D.EntryCos(s), D.EntrySin(s));
    }
};

// Checks at compile time that the multiples fit the tables, since the lookups do not check. The
// limits 4, 3, 4 and 6 are the sizes of l, ls, F and D in TMoonTables and must change with them.
template <typename Row, std::size_t N>
constexpr bool MoonRowsWithinTables(const Row (&rows)[N]) {
    for (const Row& row : rows) {
        if (row.p < -4 || row.p > 4 || row.q < -3 || row.q > 3 || row.r < -4 || row.r > 4 ||
            row.s < -6 || row.s > 6)
            return false;
    }
    return true;
}
static_assert(MoonRowsWithinTables(MoonSolarRows));
static_assert(MoonRowsWithinTables(MoonLatitudeRows));
// Stops the build when a row is lost or added by accident.
static_assert(sizeof(MoonSolarRows) / sizeof(MoonSolarRows[0]) == 104);

}  // namespace

void MoonPosition(double T, double& Lambda, double& Beta, double& R) {
    const long double t = T;
    const long double t2 = t * t;

    // Long-period corrections.
    const long double S1 = Sine(0.19833L + 0.05611L * t);
    const long double S2 = Sine(0.27869L + 0.04508L * t);
    const long double S3 = Sine(0.16827L - 0.36903L * t);
    const long double S4 = Sine(0.34734L - 5.37261L * t);
    const long double S5 = Sine(0.10498L - 5.37899L * t);
    const long double S6 = Sine(0.42681L - 0.41855L * t);
    const long double S7 = Sine(0.14943L - 5.37511L * t);
    const long double DL0 =
        0.84L * S1 + 0.31L * S2 + 14.27L * S3 + 7.26L * S4 + 0.28L * S5 + 0.24L * S6;
    const long double DL =
        2.94L * S1 + 0.31L * S2 + 14.27L * S3 + 9.34L * S4 + 1.12L * S5 + 0.83L * S6;
    const long double DLS = -6.40L * S1 - 1.89L * S6;
    const long double DF =
        0.21L * S1 + 0.31L * S2 + 14.27L * S3 - 88.70L * S4 - 15.30L * S5 + 0.24L * S6 - 1.86L * S7;
    // D is the Moon's mean longitude minus the Sun's, so its correction is the difference of
    // theirs. For S1 that makes 0.84 + 6.40 = 7.24 arcseconds.
    const long double DD = DL0 - DLS;
    // A pure number, not an angle. It reaches the result only through FAC.
    const long double DGAM = -3.332e-6L * Sine(0.59734L - 5.37261L * t) -
                             5.39e-7L * Sine(0.35498L - 5.37899L * t) -
                             6.4e-8L * Sine(0.39943L - 5.37511L * t);

    // The five arguments in radians.
    const double L0 = static_cast<double>(
        MoonTwoPi * SeriesFrac(0.60643382L + 1336.85522467L * t - 0.00000313L * t2) +
        DL0 / ArcsecPerRadian);
    // The polynomial is in turns and the correction in arcseconds, so each is brought to radians
    // separately. At t = 1 the argument has run through more than 1325 turns, of which only the
    // fraction counts.
    const double l = static_cast<double>(
        MoonTwoPi * SeriesFrac(0.37489701L + 1325.55240982L * t + 0.00002565L * t2) +
        DL / ArcsecPerRadian);
    const double ls = static_cast<double>(
        MoonTwoPi * SeriesFrac(0.99312619L + 99.99735956L * t - 0.00000044L * t2) +
        DLS / ArcsecPerRadian);
    const double F = static_cast<double>(
        MoonTwoPi * SeriesFrac(0.25909118L + 1342.22782980L * t - 0.00000892L * t2) +
        DF / ArcsecPerRadian);
    const double D = static_cast<double>(
        MoonTwoPi * SeriesFrac(0.82736186L + 1236.85308708L * t - 0.00000397L * t2) +
        DD / ArcsecPerRadian);

    // DGAM stays below 0.000004 in size, so this differs from 1 by less than 0.0006. It scales the
    // multiples of F and also the main latitude term, and both must use the same value.
    const long double FAC = 1.000002708L + 139.978L * DGAM;
    // A row's term is scaled by each factor to the power of its multiple. The one for ls shrinks
    // with time, from 0.997505 at t = 0 to 0.995009 at t = 1. D is not scaled.
    const TMoonTables tables{TMoonMultiples<4>(l, 1.000002208L),
                             TMoonMultiples<3>(ls, 0.997504612L - 0.002495388L * t),
                             TMoonMultiples<4>(F, FAC), TMoonMultiples<6>(D, 1.0L)};

    // Solar terms: first the angles of all rows, then the four sums, each in
    // the order of the rows (summing while forming the angles leaves too few
    // registers for the sums, which then go through memory on every row).
    constexpr std::size_t SolarRowCount = sizeof(MoonSolarRows) / sizeof(MoonSolarRows[0]);
    double solarX[SolarRowCount], solarY[SolarRowCount];
    for (std::size_t i = 0; i < SolarRowCount; ++i) {
        const TMoonSolarRow& row = MoonSolarRows[i];
        tables.Term(row.p, row.q, row.r, row.s, solarX[i], solarY[i]);
    }
    // Longitude sums take the sines, GAM1C and SINPI the cosines. SINPI starts from its mean value
    // in arcseconds rather than from 0, because R divides by it.
    long double DLAM = 0, DS = 0, GAM1C = 0, SINPI = 3422.7L;
    for (std::size_t i = 0; i < SolarRowCount; ++i) {
        const TMoonSolarRow& row = MoonSolarRows[i];
        const long double X = solarX[i], Y = solarY[i];
        DLAM += row.CL * Y;
        DS += row.CS * Y;
        GAM1C += row.CG * X;
        SINPI += row.CP * X;
    }

    // Latitude series.
    long double N = 0;
    for (const TMoonLatitudeRow& row : MoonLatitudeRows) {
        double X, Y;
        tables.Term(row.p, row.q, row.r, row.s, X, Y);
        N += row.CN * static_cast<long double>(Y);
    }

    // Planetary terms of the longitude.
    DLAM += 0.82L * Sine(0.7736L - 62.5512L * t) + 0.31L * Sine(0.0466L - 125.1025L * t) +
            0.35L * Sine(0.5785L - 25.1042L * t) + 0.66L * Sine(0.4591L + 1335.8075L * t) +
            0.64L * Sine(0.3130L - 91.5680L * t) + 1.14L * Sine(0.1480L + 1331.2898L * t) +
            0.21L * Sine(0.5918L + 1056.5859L * t) + 0.44L * Sine(0.5784L + 1322.8595L * t) +
            0.24L * Sine(0.2275L - 5.7374L * t) + 0.28L * Sine(0.2965L + 2.6929L * t) +
            0.33L * Sine(0.3132L + 6.3368L * t);

    // L0 was scaled with MoonTwoPi, so the same constant must bring it back to turns.
    Lambda = static_cast<double>(360 * SeriesFrac((L0 + DLAM / ArcsecPerRadian) / MoonTwoPi));
    const long double S = F + DS / ArcsecPerRadian;
    // The terms are in arcseconds. The leading one, 18519.7, amounts to about 5.14 degrees and
    // sets the size of the latitude.
    Beta = static_cast<double>((FAC * (18519.7L + GAM1C) * Sin(S) - 6.24L * Sin(3 * S) + N) / 3600);
    // SINPI is the sine of the parallax in arcseconds, so a larger sum means a nearer Moon. The
    // mean value 3422.7 alone gives about 60.27 Earth radii.
    R = static_cast<double>(ArcsecPerRadian / (0.999953253L * SINPI));
}

// The nutation step works on equatorial vectors, so it has to follow the turn from the ecliptic.
// The distance travels along as the length of the vector.
void MoonEquatorial(double T, double& RA, double& Decl, double& R) {
    double Lambda, Beta, Dist;
    MoonPosition(T, Lambda, Beta, Dist);
    TVector v = PolarToCart(Dist, Beta, Lambda);
    EclToEquVector(v, T);
    NutateEquVector(v, T);
    const TPolar p = CartToPolar(v);
    R = p.R;
    Decl = p.B;
    RA = p.L;
}

}  // namespace natal
