#include "ephemeris/series_machinery.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/series_trig.h"

namespace natal {

// Entry 0 of every table is (1, 0): the rows of a group's own elliptic terms
// read it, and SetPerturberEntry may fill a table without a recurrence.
TSeriesRecord::TSeriesRecord(double t) : T(t) {
    ownC_[0 - OwnLowest] = 1;
    ownS_[0 - OwnLowest] = 0;
    for (TPerturberTable& table : pert_tables_) {
        table.c[0 - PerturberLowest] = 1;
        table.s[0 - PerturberLowest] = 0;
    }
}

void TSeriesRecord::StartOwn(double M) {
    double* c = ownC_ - OwnLowest;  // c[n] is the entry of multiple n
    double* s = ownS_ - OwnLowest;
    c[0] = 1;
    s[0] = 0;
    long double sine, cosine;
    SinCos(M, sine, cosine);
    c[1] = static_cast<double>(cosine);
    s[1] = static_cast<double>(sine);
}

// Entry n + 1 from entry n and entry 1.
void TSeriesRecord::OwnStep(int n) {
    double* c = ownC_ - OwnLowest;
    double* s = ownS_ - OwnLowest;
    AddTheta(c[n], s[n], c[1], s[1], c[n + 1], s[n + 1]);
}

void TSeriesRecord::StartPerturber(TPerturberTable& table, const TPerturberFill& fill) {
    double* c = table.c - PerturberLowest;
    double* s = table.s - PerturberLowest;
    long double sine, cosine;
    SinCos(fill.M, sine, cosine);
    c[0] = 1;
    s[0] = 0;
    c[-1] = static_cast<double>(cosine);
    s[-1] = static_cast<double>(-sine);
    if (fill.withPlusOne) {
        c[1] = c[-1];
        s[1] = -s[-1];
    }
}

// Entry n - 1 from entry n and entry -1.
void TSeriesRecord::PerturberStep(TPerturberTable& table, int n) {
    double* c = table.c - PerturberLowest;
    double* s = table.s - PerturberLowest;
    AddTheta(c[n], s[n], c[-1], s[-1], c[n - 1], s[n - 1]);
}

void TSeriesRecord::FillOwnTable(double M, int lowest, int highest) {
    StartOwn(M);
    for (int n = 1; n < highest; ++n) OwnStep(n);
    for (int n = -1; n >= lowest; --n) {
        ownC_[n - OwnLowest] = ownC_[-n - OwnLowest];
        ownS_[n - OwnLowest] = -ownS_[-n - OwnLowest];
    }
}

void TSeriesRecord::FillPerturberTable(double M, int lowest, bool withPlusOne) {
    StartPerturber(*pert_, {M, lowest, withPlusOne});
    for (int n = -1; n > lowest; --n) PerturberStep(*pert_, n);
}

void TSeriesRecord::FillTables(double M, int lowest, int highest,
                               std::initializer_list<TPerturberFill> perturbers) {
    StartOwn(M);
    int steps = highest - 1;
    std::size_t i = 0;
    for (const TPerturberFill& fill : perturbers) {
        StartPerturber(pert_tables_[i++], fill);
        steps = std::max(steps, -1 - fill.lowest);
    }
    // Step k: own entry k + 1 and entry -k - 1 of every perturber that goes so far.
    for (int k = 1; k <= steps; ++k) {
        if (k < highest) OwnStep(k);
        i = 0;
        for (const TPerturberFill& fill : perturbers) {
            if (-k > fill.lowest) PerturberStep(pert_tables_[i], -k);
            ++i;
        }
    }
    for (int n = -1; n >= lowest; --n) {
        ownC_[n - OwnLowest] = ownC_[-n - OwnLowest];
        ownS_[n - OwnLowest] = -ownS_[-n - OwnLowest];
    }
}

void TSeriesRecord::SetPerturberEntry(int n, double c, double s) {
    pert_->c[n - PerturberLowest] = c;
    pert_->s[n - PerturberLowest] = s;
}

}  // namespace natal
