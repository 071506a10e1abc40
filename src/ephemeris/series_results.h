// The last step shared by the planet series: the sums turned into L, B, R.
#pragma once

#include "ephemeris/series_machinery.h"

namespace natal {

// L = 360 · Frac(c + M / 2π + (secular · T + DL) / 1296000): the longitude in
// degrees from the own mean anomaly M (radians), the secular polynomial and
// the longitude sum DL (arcseconds).
inline double SeriesLongitude(long double c, double M, long double secularTimesT, long double DL) {
    return static_cast<double>(360 * SeriesFrac(c + static_cast<long double>(M) / SeriesTwoPi +
                                                (secularTimesT + DL) / 1296000));
}

}  // namespace natal
