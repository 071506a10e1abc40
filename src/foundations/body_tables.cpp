#include "foundations/body_tables.h"

#include <stdexcept>
#include <string>

#include "foundations/body_formulas.h"

namespace natal {

namespace {
constexpr double OneDay = 2.737850787e-05;          // one day
constexpr double Year365 = 0.00999315537255;        // 365 days
constexpr double NodeCycle = 0.1798767967059;       // 18 x 365 days
constexpr double ApogeeCycle = 0.08993839835295;    // 9 x 365 days
constexpr double ProserpineCycle = 4.996577686275;  // 500 x 365 days
constexpr double SunCycle = 0.0100001742910986;
// A thousand years of 365 days: the Picture point's cycle when its formula uses no body.
constexpr double LongestCycle = 9.99315537255;
}  // namespace

const std::array<ShortString, BodyCount> BodyNames = {
    "Sun",        "Moon",       "Mercury",    "Venus",      "Mars",         "Jupiter",
    "Saturn",     "Uranus",     "Neptune",    "Pluto",      "Chiron",       "Ceres",
    "Juno",       "Pallas",     "Vesta",      "Eclipse",    "Eclipse Next", "New Moon",
    "Asc",        "2-H",        "3- H",       "IC",         "5- H",         "6- H",
    "DSC",        "8- H",       "9- H",       "MC",         "11- H",        "12- H",
    "North Node", "South Node", "White Moon", "Black Moon", "Picture",      "Prs Fortune",
    "Prs Saturn", "Proserpine", "Ep",         "Vx",
};

const std::array<TBodyInfo, BodyCount> BodyInfo = {{
    {SunCycle, 0, bkMainBody},               // Sun
    {0.0007480263257681514, 0, bkMainBody},  // Moon
    {SunCycle, 1, bkMainBody},               // Mercury
    {SunCycle, 1, bkMainBody},               // Venus
    {0.0188084873365326, 1, bkMainBody},     // Mars
    {0.11860194824889758, 1, bkMainBody},    // Jupiter
    {0.2944748372753193, 1, bkMainBody},     // Saturn
    {0.8401607989190789, 1, bkMainBody},     // Uranus
    {1.647957070639172, 1, bkMainBody},      // Neptune
    {2.4792407259584053, 1, bkMainBody},     // Pluto
    {0.5069999999755372, 1, bkMinorBody},    // Chiron
    {0.0459999999977805, 1, bkMinorBody},    // Ceres
    {0.0435999999978963, 1, bkMinorBody},    // Juno
    {0.04609999999777568, 1, bkMinorBody},   // Pallas
    {0.036299999998248525, 1, bkMinorBody},  // Vesta
    {Year365, 0, bkMinorBody},               // Eclipse
    {Year365, 0, bkPoint},                   // Eclipse Next
    {Year365, 0, bkPoint},                   // New Moon
    {OneDay, 0, bkCusp},                     // Asc
    {OneDay, 0, bkCusp},                     // 2-H
    {OneDay, 0, bkCusp},                     // 3- H
    {OneDay, 0, bkCusp},                     // IC
    {OneDay, 0, bkCusp},                     // 5- H
    {OneDay, 0, bkCusp},                     // 6- H
    {OneDay, 0, bkCusp},                     // DSC
    {OneDay, 0, bkCusp},                     // 8- H
    {OneDay, 0, bkCusp},                     // 9- H
    {OneDay, 0, bkCusp},                     // MC
    {OneDay, 0, bkCusp},                     // 11- H
    {OneDay, 0, bkCusp},                     // 12- H
    {NodeCycle, 1, bkPoint},                 // North Node
    {NodeCycle, 1, bkPoint},                 // South Node
    {ApogeeCycle, 0, bkPoint},               // White Moon
    {ApogeeCycle, 0, bkPoint},               // Black Moon
    {ApogeeCycle, 1, bkPoint},               // Picture
    {OneDay, 0, bkPart},                     // Prs Fortune
    {OneDay, 0, bkPart},                     // Prs Saturn
    {ProserpineCycle, 1, bkProserpine},      // Proserpine
    {OneDay, 0, bkPoint},                    // Ep
    {OneDay, 0, bkPoint},                    // Vx
}};

const OffsetArray<std::uint8_t, 1, 12> HouseCuspBody = {
    {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}};

TBodyInfo GetBodyInfo(TBodyIndex Body) {
    if (Body < 0 || Body >= BodyCount) {
        throw std::out_of_range("body index " + std::to_string(Body) + " outside 0..39");
    }
    constexpr TBodyIndex PicturePoint = 34;
    TBodyInfo info = BodyInfo[static_cast<std::size_t>(Body)];
    if (Body != PicturePoint) return info;

    // The Picture point moves as fast as the fastest body of its formula.
    TByteSet bodies;
    FormulaBodies(PictureFormula, bodies);
    info.Cycle = LongestCycle;
    info.CanRetro = 0;
    for (std::size_t b = 0; b < BodyInfo.size(); ++b) {
        if (!bodies.test(b)) continue;
        if (BodyInfo[b].Cycle < info.Cycle) info.Cycle = BodyInfo[b].Cycle;
        if (BodyInfo[b].CanRetro != 0) info.CanRetro = 1;
    }
    return info;
}

}  // namespace natal
