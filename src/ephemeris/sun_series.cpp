/*
 * Computes the Sun's geocentric L, B and R for time T. Four perturber groups are summed over
 * tables held in one TSeriesRecord, which has to be filled first. The Moon's terms and the
 * long-period terms are then added in closed form to extended-precision copies of the sums. At the
 * end the sums are scaled and joined to the mean motion.
 */
#include "ephemeris/sun_series.h"

#include <cmath>

#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_trig.h"

namespace natal {

static_assert(TimePowerRowsFollowTheirBase(SunRowsVenus));
static_assert(TimePowerRowsFollowTheirBase(SunRowsMars));
static_assert(TimePowerRowsFollowTheirBase(SunRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(SunRowsSaturn));
// Own multiples -1 to 7 and the lowest q of each group mirror the FillTables call in SunPosition;
// a new row outside them needs a wider fill there, since unfilled entries hold no value.
static_assert(RowsWithinTables(SunRowsVenus, -1, 7, -6, 0));
static_assert(RowsWithinTables(SunRowsMars, -1, 7, -8, 0));
static_assert(RowsWithinTables(SunRowsJupiter, -1, 7, -4, 0));
static_assert(RowsWithinTables(SunRowsSaturn, -1, 7, -2, 0));

void SunPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M2 = MeanArgument(0.1387306L, 162.5485917L, t);
    const double M3 = MeanArgument(0.9931266L, 99.9973604L, t);
    const double M4 = MeanArgument(0.0543250L, 53.1666028L, t);
    const double M5 = MeanArgument(0.0551750L, 8.4293972L, t);
    const double M6 = MeanArgument(0.8816500L, 3.3938722L, t);
    const double D = MeanArgument(0.8274L, 1236.8531L, t);
    const double A = MeanArgument(0.3749L, 1325.5524L, t);
    const double U = MeanArgument(0.2591L, 1342.2278L, t);

    TSeriesRecord s(T);
    // Position in this list is the table index passed to AddGroup: M2 is table 0, M4 is 1, M5 is 2
    // and M6 is 3. Reordering one side alone would pair rows with the wrong perturber.
    s.FillTables(M3, -1, 7, {{M2, -6}, {M4, -8}, {M5, -4}, {M6, -2}});

    // Groups in their fixed order; the Venus group begins with the Earth's own
    // elliptic rows (q = 0).
    AddGroup(s, 0, SunRowsVenus);
    AddGroup(s, 1, SunRowsMars);
    AddGroup(s, 2, SunRowsJupiter);
    AddGroup(s, 3, SunRowsSaturn);

    // The Moon's terms in closed form; sines and cosines only of D and A, the
    // combined angles from the addition theorem.
    const long double m3 = M3, u = U;
    long double sD, cD, sA, cA;
    SinCos(D, sD, cD);
    SinCos(A, sA, cA);
    const double cosD = static_cast<double>(cD), sinD = static_cast<double>(sD);
    const double cosA = static_cast<double>(cA), sinA = static_cast<double>(sA);
    const double cM3 = s.OwnCos(1), sM3 = s.OwnSin(1);
    double cDmA, sDmA, cDpA, sDpA, cDmM, sDmM, cDpM, sDpM;
    // Negating the second sine turns the sum of angles into a difference, so this gives D − A and
    // the next line D + A.
    AddTheta(cosD, sinD, cosA, -sinA, cDmA, sDmA);
    AddTheta(cosD, sinD, cosA, sinA, cDpA, sDpA);
    AddTheta(cosD, sinD, cM3, -sM3, cDmM, sDmM);
    AddTheta(cosD, sinD, cM3, sM3, cDpM, sDpM);
    long double DL = s.DL, DR = s.DR, DB = s.DB;
    DL += 6.45L * sD - 0.42L * sDmA + 0.18L * sDpA + 0.17L * sDmM - 0.06L * sDpM;
    DR += 30.76L * cD - 3.06L * cDmA + 0.85L * cDpA - 0.58L * cDpM + 0.57L * cDmM;
    DB += 0.576L * Sin(u);

    // Long-period terms of the longitude (arguments not reduced).
    DL += 6.40L * Sin(SeriesTwoPi * (0.6983L + 0.0561L * t)) +
          1.87L * Sin(SeriesTwoPi * (0.5764L + 0.4174L * t)) +
          0.27L * Sin(SeriesTwoPi * (0.4189L + 0.3306L * t)) +
          0.20L * Sin(SeriesTwoPi * (0.3581L + 2.4814L * t));

    L = static_cast<double>(360 * SeriesFrac(0.7859453L + m3 / SeriesTwoPi +
                                             ((6191.2L + 1.1L * t) * t + DL) / 1296000));
    // DR is in units of 1e-6 here, not the 1e-5 of the planets: the 30.76 cos D term shifts R by
    // at most 0.00003076 AU.
    R = static_cast<double>(1.0001398L - 0.0000007L * t + DR * 1e-6L);
    B = static_cast<double>(DB / 3600);
}

}  // namespace natal
