#include "ephemeris/series_machinery.h"

#include <cmath>

namespace natal {

long double SeriesFrac(long double x) {
  long double f = x - std::trunc(x);
  if (f < 0) f += 1;
  return f;
}

double MeanArgument(long double c0, long double c1, long double T) {
  return static_cast<double>(SeriesTwoPi * SeriesFrac(c0 + c1 * T));
}

void AddTheta(double c1, double s1, double c2, double s2, double& c, double& s) {
  const long double C1 = c1, S1 = s1, C2 = c2, S2 = s2;
  c = static_cast<double>(C1 * C2 - S1 * S2);
  s = static_cast<double>(S1 * C2 + C1 * S2);
}

TSeriesRecord::TSeriesRecord(double t) : T(t) {
  ownC_[0 - OwnLowest] = 1;
  pertC_[0 - PerturberLowest] = 1;
}

void TSeriesRecord::FillOwnTable(double M, int lowest, int highest) {
  double* c = ownC_ - OwnLowest;  // c[n] is the entry of multiple n
  double* s = ownS_ - OwnLowest;
  c[0] = 1;
  s[0] = 0;
  const long double m = M;
  c[1] = static_cast<double>(std::cos(m));
  s[1] = static_cast<double>(std::sin(m));
  for (int n = 1; n < highest; ++n) AddTheta(c[n], s[n], c[1], s[1], c[n + 1], s[n + 1]);
  for (int n = -1; n >= lowest; --n) {
    c[n] = c[-n];
    s[n] = -s[-n];
  }
}

void TSeriesRecord::FillPerturberTable(double M, int lowest, bool withPlusOne) {
  double* c = pertC_ - PerturberLowest;
  double* s = pertS_ - PerturberLowest;
  const long double m = M;
  c[0] = 1;
  s[0] = 0;
  c[-1] = static_cast<double>(std::cos(m));
  s[-1] = static_cast<double>(-std::sin(m));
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

void AddTerm(TSeriesRecord& s, int p, int q, int k, double DLC, double DLS, double DRC,
             double DRS, double DBC, double DBS) {
  if (k == 0) {
    AddTheta(s.OwnCos(p), s.OwnSin(p), s.PerturberCos(q), s.PerturberSin(q), s.U, s.V);
  } else {
    s.U = static_cast<double>(static_cast<long double>(s.U) * s.T);
    s.V = static_cast<double>(static_cast<long double>(s.V) * s.T);
  }
  const long double U = s.U, V = s.V;
  s.DL = static_cast<double>(s.DL + DLC * U + DLS * V);
  s.DR = static_cast<double>(s.DR + DRC * U + DRS * V);
  s.DB = static_cast<double>(s.DB + DBC * U + DBS * V);
}

void AddPlutoTerm(TSeriesRecord& s, const TPlutoRow& row) {
  double U, V;
  AddTheta(s.OwnCos(row.p), s.OwnSin(row.p), s.PerturberCos(row.q), s.PerturberSin(row.q), U, V);
  const long double u = U, v = V;
  s.DL = static_cast<double>(s.DL + row.DLC * u + row.DLS * v);
  s.DR = static_cast<double>(s.DR + row.DRC * u + row.DRS * v);
  s.DB = static_cast<double>(s.DB + row.DBC * u + row.DBS * v);
}

}  // namespace natal

