/*
 * Pins the aspect table and its companion globals to literal values. One test compares rows 1 to
 * 24 field by field, another expects the slots from 25 up to share one filler row, and the last
 * checks the count, the two aspect sets and the orb pointer. The tests only read these globals, so
 * their order does not matter.
 */
#include "foundations/aspect_defs.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(AspectDefsTest, DefinedRows) {
    struct Row {
        int no;
        const char* name;
        double angle;
        int family;
        double orbFactor;
    };
    const Row rows[] = {
        {1, "  0\xB0", 0, 1, 1.0},        {2, " 60\xB0", 60, 2, 1.0},
        {3, " 90\xB0", 90, 3, 1.0},       {4, "120\xB0", 120, 4, 1.0},
        {5, "180\xB0", 180, 5, 1.0},      {6, " 30\xB0", 30, 2, 0.3},
        {7, "150\xB0", 150, 6, 1.0},      {8, " 45\xB0", 45, 3, 0.3},
        {9, "135\xB0", 135, 3, 0.5},      {10, " 72\xB0", 72, 7, 1.0},
        {11, " 36\xB0", 36, 7, 0.5},      {12, "144\xB0", 144, 7, 0.5},
        {13, "108\xB0", 108, 7, 0.3},     {14, " 51\xB0", 51.428571, 1, 0.1},
        {15, " 40\xB0", 40, 1, 0.2},      {16, " 80\xB0", 80, 1, 0.2},
        {17, " 20\xB0", 20, 1, 0.1},      {18, "100\xB0", 100, 1, 0.2},
        {19, "Antis", 1000, 1, 0.2},      {20, "ContrAntis", 2000, 1, 0.2},
        {21, " 18\xB0", 18, 7, 0.3},      {22, "Parallel", 3000, 1, 0.2},
        {23, "ContrParal", 4000, 1, 0.2}, {24, "22.5\xB0", 22.5, 3, 0.3},
    };
    for (const Row& r : rows) {
        const TAspectDef& def = AspectDefs[r.no];
        EXPECT_EQ(def.Name, r.name) << r.no;
        EXPECT_EQ(def.Angle, r.angle) << r.no;
        EXPECT_EQ(def.Family, r.family) << r.no;
        EXPECT_EQ(def.OrbFactor, r.orbFactor) << r.no;
    }
    // Row 14 holds the six-decimal literal 51.428571, while 360/7 is 51.42857142..., so putting
    // the quotient in the table would fail here.
    EXPECT_NE(AspectDefs[14].Angle, 360.0 / 7.0);
}

TEST(AspectDefsTest, EmptySlotsAreAllAlike) {
    // The bound is inclusive: AspectDefCount is itself a valid aspect number.
    for (int no = 25; no <= AspectDefCount; ++no) {
        const TAspectDef& def = AspectDefs[no];
        EXPECT_EQ(def.Name, "  \xB0") << no;
        EXPECT_EQ(def.Angle, 0) << no;
        EXPECT_EQ(def.Family, 1) << no;
        EXPECT_EQ(def.OrbFactor, 1.0) << no;
    }
    // "ContrAntis" and "ContrParal" fill the ten characters exactly.
    for (const TAspectDef& def : AspectDefs) EXPECT_LE(def.Name.size(), 10u);
}

TEST(AspectDefsTest, Companions) {
    EXPECT_EQ(AspectCount, 24);
    for (int no = 0; no <= AspectDefCount; ++no) {
        const auto n = static_cast<std::size_t>(no);
        EXPECT_EQ(EnabledAspects.test(n), no >= 1 && no <= 5) << no;
        // 22 and 23 are the two parallels; number 0 is in neither set.
        EXPECT_EQ(LongitudeAspects.test(n), no >= 1 && no != 22 && no != 23) << no;
    }
    EXPECT_EQ(AspectOrbs, nullptr);
}

}  // namespace
}  // namespace natal
