/*
 * Builds the aspect table and sets the starting values of the settings that go with it. The table
 * is filled by a function call during program start, so static initialisers in other source files
 * can't rely on it being ready.
 */
#include "foundations/aspect_defs.h"

namespace natal {

namespace {
OffsetArray<TAspectDef, 1, AspectDefCount> BuiltInAspectDefs() {
    OffsetArray<TAspectDef, 1, AspectDefCount> defs;
    // The position is the aspect number, which the sets below and the constants in
    // aspect_items.cpp rely on: add new rows at the end only.
    const TAspectDef defined[] = {
        {"  0\xB0", 0, 1, 1.0},
        {" 60\xB0", 60, 2, 1.0},
        {" 90\xB0", 90, 3, 1.0},
        {"120\xB0", 120, 4, 1.0},
        {"180\xB0", 180, 5, 1.0},
        {" 30\xB0", 30, 2, 0.3},
        {"150\xB0", 150, 6, 1.0},
        {" 45\xB0", 45, 3, 0.3},
        {"135\xB0", 135, 3, 0.5},
        {" 72\xB0", 72, 7, 1.0},
        {" 36\xB0", 36, 7, 0.5},
        {"144\xB0", 144, 7, 0.5},
        {"108\xB0", 108, 7, 0.3},
        {" 51\xB0", 51.428571, 1, 0.1},
        {" 40\xB0", 40, 1, 0.2},
        {" 80\xB0", 80, 1, 0.2},
        {" 20\xB0", 20, 1, 0.1},
        {"100\xB0", 100, 1, 0.2},
        {"Antis", AngleAntiscion, 1, 0.2},
        {"ContrAntis", AngleContraAntiscion, 1, 0.2},
        {" 18\xB0", 18, 7, 0.3},
        {"Parallel", AngleParallel, 1, 0.2},
        {"ContrParal", AngleContraParallel, 1, 0.2},
        {"22.5\xB0", 22.5, 3, 0.3},
    };
    constexpr int definedCount = static_cast<int>(sizeof defined / sizeof defined[0]);
    for (int no = 1; no <= AspectDefCount; ++no) {
        // Numbers 25..84 get a nameless filler with angle 0, so no slot is left unset.
        defs[no] = no <= definedCount ? defined[no - 1] : TAspectDef{"  \xB0", 0, 1, 1.0};
    }
    return defs;
}

// Both ends are included; a number above AspectDefCount makes set() throw.
TAspectSet Numbers(int from, int to) {
    TAspectSet set;
    for (int no = from; no <= to; ++no) set.set(static_cast<std::size_t>(no));
    return set;
}
}  // namespace

const OffsetArray<TAspectDef, 1, AspectDefCount> AspectDefs = BuiltInAspectDefs();

std::uint8_t AspectCount = 24;
TAspectSet EnabledAspects = Numbers(1, 5);
TAspectSet LongitudeAspects = Numbers(1, 21) | Numbers(24, AspectDefCount);
const TAspectOrbTable* AspectOrbs = nullptr;

}  // namespace natal
