#include "ephemeris/series_machinery.h"

#include <cmath>

#include "ephemeris/series_trig.h"

namespace natal {

TSeriesRecord::TSeriesRecord(double t) : T(t) {
  ownC_[0 - OwnLowest] = 1;
  pertC_[0 - PerturberLowest] = 1;
}

void TSeriesRecord::FillOwnTable(double M, int lowest, int highest) {
  double* c = ownC_ - OwnLowest;  // c[n] is the entry of multiple n
  double* s = ownS_ - OwnLowest;
  c[0] = 1;
  s[0] = 0;
  long double sine, cosine;
  SinCos(M, sine, cosine);
  c[1] = static_cast<double>(cosine);
  s[1] = static_cast<double>(sine);
  for (int n = 1; n < highest; ++n) AddTheta(c[n], s[n], c[1], s[1], c[n + 1], s[n + 1]);
  for (int n = -1; n >= lowest; --n) {
    c[n] = c[-n];
    s[n] = -s[-n];
  }
}

void TSeriesRecord::FillPerturberTable(double M, int lowest, bool withPlusOne) {
  double* c = pertC_ - PerturberLowest;
  double* s = pertS_ - PerturberLowest;
  long double sine, cosine;
  SinCos(M, sine, cosine);
  c[0] = 1;
  s[0] = 0;
  c[-1] = static_cast<double>(cosine);
  s[-1] = static_cast<double>(-sine);
  if (withPlusOne) {
    c[1] = c[-1];
    s[1] = -s[-1];
  }
  for (int n = -1; n > lowest; --n) AddTheta(c[n], s[n], c[-1], s[-1], c[n - 1], s[n - 1]);
}

void TSeriesRecord::SetPerturberEntry(int n, double c, double s) {
  pertC_[n - PerturberLowest] = c;
  pertS_[n - PerturberLowest] = s;
}

}  // namespace natal

