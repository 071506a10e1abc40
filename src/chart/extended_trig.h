#pragma once
// Sine and cosine of angles in degrees in extended precision by the x87
// instructions FSIN, FCOS and FSINCOS, as the system's Extended arithmetic
// computes them. The run-time library's long double sine is several times
// slower; the house searches and the In Mundo iteration call these thousands
// of times per chart. As with the processor's sine, an argument too large for
// the instruction gives 0.

#include <cmath>

namespace natal {

inline constexpr long double ExtDegToRad = 3.141592653589793238462643383279502884L / 180.0L;
inline constexpr long double ExtTrigLimit = 9.2233720368547758080e18L;  // 2^63 radians

inline long double SinRad(long double r) {
    if (!(fabsl(r) < ExtTrigLimit)) return 0;
#if defined(__x86_64__) || defined(__i386__)
    long double s;
    __asm__("fsin" : "=t"(s) : "0"(r));
    return s;
#else
    return sinl(r);
#endif
}

inline long double CosRad(long double r) {
    if (!(fabsl(r) < ExtTrigLimit)) return 0;
#if defined(__x86_64__) || defined(__i386__)
    long double c;
    __asm__("fcos" : "=t"(c) : "0"(r));
    return c;
#else
    return cosl(r);
#endif
}

inline void SinCosRad(long double r, long double& s, long double& c) {
    if (!(fabsl(r) < ExtTrigLimit)) {
        s = c = 0;
        return;
    }
#if defined(__x86_64__) || defined(__i386__)
    __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(r));
#else
    s = sinl(r);
    c = cosl(r);
#endif
}

inline long double SinDeg(long double deg) { return SinRad(deg * ExtDegToRad); }
inline long double CosDeg(long double deg) { return CosRad(deg * ExtDegToRad); }

}  // namespace natal
