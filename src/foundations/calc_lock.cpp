#include "foundations/calc_lock.h"

#include <cstdio>
#include <cstdlib>

namespace natal {

TCalcLock CalcLock;

void RequireCalcLock([[maybe_unused]] const char* Caller) {
#ifndef NDEBUG
    if (CalcLock.HeldByThisThread()) return;
    std::fprintf(stderr, "%s called without holding the calculation lock\n", Caller);
    std::abort();
#endif
}

}  // namespace natal
