// Fuzz target: the ten bodies for any moment T (eight bytes read as a
// Double). A moment out of range may raise the arithmetic failure; nothing
// else may happen (no crash, no undefined behaviour).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ephemeris/body_dispatch.h"
#include "rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double T;
    std::memcpy(&T, data, sizeof T);
    try {
        double a, b, c, d, e, f, g, h;
        natal::CalcSun(T, a, b, c, d, e, f);
        natal::CalcMoon(T, a, b, c, d, e, f);
        for (int body = 2; body <= 9; ++body) natal::CalcPlanet(body, T, a, b, c, d, e, f, g, h);
    } catch (const natal::EMathError&) {
    }
    return 0;
}
