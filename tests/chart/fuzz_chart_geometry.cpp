// Fuzz target: house systems, In Mundo positions and the aspect test on
// arbitrary angles must end and either give numbers or raise the system's
// arithmetic failure.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chart/aspect_list.h"
#include "chart/house_systems.h"
#include "chart/in_mundo.h"
#include "foundations/settings.h"
#include "rtl/errors.h"

namespace {

double Take(const uint8_t*& data, size_t& size) {
    double v = 0;
    if (size >= sizeof v) {
        std::memcpy(&v, data, sizeof v);
        data += sizeof v;
        size -= sizeof v;
    }
    if (!std::isfinite(v) || std::fabs(v) > 1e6) v = std::fmod(std::isfinite(v) ? v : 0.0, 1e6);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace natal;
    if (size < 1) return 0;
    const int system = data[0] % (HouseSystemCount + 1);  // and one that does not exist
    ++data;
    --size;
    THouseFrame f;
    f.RAMC = Take(data, size);
    f.Phi = std::fmod(Take(data, size), 90.0);
    f.Eps = std::fmod(Take(data, size), 30.0);
    f.SunLon = Take(data, size);
    for (auto& a : f.SiderealAngle) a = f.RAMC;
    try {
        const THouseCusps c = HouseCuspsFor(system, f);
        for (double v : c.Values)
            if (std::isnan(v)) __builtin_trap();
    } catch (const Exception&) {
    }
    const double ra = Take(data, size), decl = std::fmod(Take(data, size), 90.0);
    try {
        const double p =
            MundoPosition(static_cast<double>(f.RAMC), ra, decl, static_cast<double>(f.Phi));
        if (std::isnan(p)) __builtin_trap();
    } catch (const Exception&) {
    }
    const double angle = Take(data, size), orb = Take(data, size);
    IsAspect(angle, orb, ra, decl);
    return 0;
}
