#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_trig.h"

namespace natal {

void PrecessFrom1950(double& L, double& B, double T) {
    constexpr long double DegreesPerRadian = 57.2957795L;      // as written, both ways
    const long double t = static_cast<long double>(T) + 0.5L;  // centuries from 1950.0
    const long double lambda0 = L / DegreesPerRadian;
    const long double beta0 = B / DegreesPerRadian;

    const long double eta = 0.000228L * t;  // inclination of the ecliptic of date on that of 1950.0
    const long double Pi = 3.044L;          // longitude of the node of that inclination
    const long double p = (0.0243764L + 0.00000539L * t) * t;  // precession in longitude

    long double sinBeta, cosBeta, sinNode, cosNode, sinEta, cosEta;
    SinCos(beta0, sinBeta, cosBeta);
    SinCos(Pi - lambda0, sinNode, cosNode);
    SinCos(eta, sinEta, cosEta);
    const long double X = cosBeta * cosNode;
    const long double Y = cosEta * cosBeta * sinNode - sinEta * sinBeta;
    const long double Z = sinEta * cosBeta * sinNode + cosEta * sinBeta;

    B = static_cast<double>(ArcTan(Z / std::sqrt((1 - Z) * (1 + Z))) * DegreesPerRadian);
    // The one-argument arctangent with a half turn when X ≤ 0 puts the angle
    // into the quadrant of (X, Y).
    const long double turn = (Pi + p - ArcTan(Y / X)) / SeriesTwoPi;
    L = static_cast<double>(360 * SeriesFrac(X > 0 ? turn : turn + 0.5L));
}

}  // namespace natal
