#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ephemeris/outside_ephemeris.h"
#include "foundations/calendar.h"
#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "process_state.h"

namespace natal {
namespace {

struct TOutputs {
    double GeoLon, GeoLat, GeoDist, RA, Decl, HelioLon, HelioLat, HelioDist;
};

bool Calc(std::int32_t body, double T, TOutputs& o) {
    o = {1, 2, 3, 4, 5, 6, 7, 8};
    return ExtEphCalc(body, T, o.GeoLon, o.GeoLat, o.GeoDist, o.RA, o.Decl, o.HelioLon, o.HelioLat,
                      o.HelioDist);
}

void ExpectAllNoValue(const TOutputs& o) {
    for (double v :
         {o.GeoLon, o.GeoLat, o.GeoDist, o.RA, o.Decl, o.HelioLon, o.HelioLat, o.HelioDist}) {
        EXPECT_EQ(v, NoValue);
    }
}

TEST(OutsideEphemeris, NothingIsBound) {
    ExtEphInit();
    EXPECT_FALSE(ExtEphLoaded);
    EXPECT_EQ(ExtEphMode, 0);
    EXPECT_EQ(ExtEphPath, "C:\\QELT6\\EPHE\\");
    EXPECT_TRUE(ExtEphPath2.empty());
    EXPECT_EQ(ExtJulDay, nullptr);
    EXPECT_EQ(ExtCalc, nullptr);
    EXPECT_EQ(ExtClose, nullptr);
    EXPECT_EQ(ExtSetPath, nullptr);
    EXPECT_EQ(ExtDeltaT, nullptr);
    ExtEphDone();  // nothing to release
}

TEST(OutsideEphemeris, UnboundCalcFailsAtOnceWithEveryOutputNoValue) {
    for (std::int32_t body : {0, 1, 9, ExtMeanNode, ExtTrueNode, ExtMeanApogee}) {
        TOutputs o;
        EXPECT_FALSE(Calc(body, 1.0, o));
        ExpectAllNoValue(o);
    }
}

// A stand-in library that records its calls.
struct TFakeLibrary {
    std::vector<std::string> paths;
    std::vector<std::int32_t> flags;
    int failuresLeft = 0;
    double geo[3] = {120.5, 1.25, 2.5};
    double helio[3] = {200.0, -0.5, 1.6};
    double deltaT = 0.0008;
};
TFakeLibrary* Fake = nullptr;

extern "C" double FakeJulDay(std::int32_t y, std::int32_t m, std::int32_t d, double h,
                             std::int32_t) {
    return CalendarToT(y, m, d, h) * 36525.0 + 2415020.0;
}
extern "C" std::int32_t FakeCalc(double, std::int32_t, std::int32_t flags, double* results,
                                 char* error) {
    Fake->flags.push_back(flags);
    if (Fake->failuresLeft > 0) {
        --Fake->failuresLeft;
        std::strcpy(error, "no file");
        return -1;
    }
    const double* source = (flags & ExtFlagHeliocentric) ? Fake->helio : Fake->geo;
    std::memcpy(results, source, 3 * sizeof(double));
    return 0;
}
extern "C" void FakeSetPath(const char* folder) { Fake->paths.push_back(folder); }
extern "C" double FakeDeltaT(double) { return Fake->deltaT; }

class BoundOutsideEphemeris : public ::testing::Test {
protected:
    void SetUp() override {
        Fake = &fake;
        ExtJulDay = FakeJulDay;
        ExtCalc = FakeCalc;
        ExtSetPath = FakeSetPath;
        ExtDeltaT = FakeDeltaT;
    }
    void TearDown() override {
        ExtJulDay = nullptr;
        ExtCalc = nullptr;
        ExtSetPath = nullptr;
        ExtDeltaT = nullptr;
        ExtEphPath2.clear();
        Fake = nullptr;
    }
    TFakeLibrary fake;
};

TEST_F(BoundOutsideEphemeris, TakesBothPositionsFromTheLibrary) {
    TOutputs o;
    ASSERT_TRUE(Calc(4, 1.0, o));
    EXPECT_EQ(o.GeoLon, 120.5);
    EXPECT_EQ(o.GeoLat, 1.25);
    EXPECT_EQ(o.GeoDist, 2.5);
    double RA, Decl;
    EclToEqu(120.5, 1.25, 1.0, RA, Decl);
    EXPECT_EQ(o.RA, RA);
    EXPECT_EQ(o.Decl, Decl);
    EXPECT_EQ(o.HelioLon, 200.0);
    EXPECT_EQ(o.HelioLat, -0.5);
    EXPECT_EQ(o.HelioDist, 1.6);
    EXPECT_EQ(fake.paths, std::vector<std::string>{"C:\\QELT6\\EPHE\\"});
    EXPECT_EQ(fake.flags, (std::vector<std::int32_t>{0, 8}));
}

TEST_F(BoundOutsideEphemeris, GeometricFlagsWhenApparentPositionsIsOff) {
    testing::ScopedState state;
    ApparentPositions = false;
    TOutputs o;
    Calc(0, 1.0, o);
    EXPECT_EQ(fake.flags, (std::vector<std::int32_t>{16, 24}));
}

TEST_F(BoundOutsideEphemeris, ZeroLongitudeLeavesLongitudeDistanceAndEquatorUnset) {
    fake.geo[0] = 0;
    fake.helio[0] = 0;
    TOutputs o;
    ASSERT_TRUE(Calc(4, 1.0, o));
    EXPECT_EQ(o.GeoLon, NoValue);
    EXPECT_EQ(o.GeoLat, 1.25);
    EXPECT_EQ(o.GeoDist, 2.5);
    EXPECT_EQ(o.RA, NoValue);
    EXPECT_EQ(o.Decl, NoValue);
    EXPECT_EQ(o.HelioLon, NoValue);
    EXPECT_EQ(o.HelioLat, -0.5);
    EXPECT_EQ(o.HelioDist, NoValue);
}

TEST_F(BoundOutsideEphemeris, OneRetryWithTheSecondFolder) {
    ExtEphPath2 = "/second/";
    fake.failuresLeft = 1;
    TOutputs o;
    EXPECT_TRUE(Calc(2, 1.0, o));
    EXPECT_EQ(fake.paths, (std::vector<std::string>{"C:\\QELT6\\EPHE\\", "/second/"}));

    fake.paths.clear();
    fake.failuresLeft = 2;
    EXPECT_FALSE(Calc(2, 1.0, o));
    EXPECT_EQ(fake.paths.size(), 2u);
}

TEST_F(BoundOutsideEphemeris, NoRetryWithoutASecondFolder) {
    fake.failuresLeft = 1;
    TOutputs o;
    EXPECT_FALSE(Calc(2, 1.0, o));
    EXPECT_EQ(fake.flags.size(), 1u);
    ExpectAllNoValue(o);
}

TEST(TToGregorian, AlwaysGregorian) {
    std::int32_t Y, M, D;
    double h;
    TToGregorian(1.0, Y, M, D, h);
    EXPECT_EQ(Y, 2000);
    EXPECT_EQ(M, 1);
    EXPECT_EQ(D, 1);
    EXPECT_NEAR(h, 12.0, 1e-9);
    // Julian day 2299160.0 is 4 October 1582 (Julian), 14 October (Gregorian).
    TToGregorian((2299160.0 - 2415020.0) / 36525.0, Y, M, D, h);
    EXPECT_EQ(Y, 1582);
    EXPECT_EQ(M, 10);
    EXPECT_EQ(D, 14);
    EXPECT_NEAR(h, 12.0, 1e-6);
    // A midnight comes back as a midnight.
    TToGregorian(CalendarToT(2006, 3, 1, 0.0), Y, M, D, h);
    EXPECT_EQ(Y, 2006);
    EXPECT_EQ(M, 3);
    EXPECT_EQ(D, 1);
    EXPECT_EQ(h, 0.0);
}

}  // namespace
}  // namespace natal
