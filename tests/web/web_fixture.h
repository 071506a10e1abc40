#pragma once
// A page of the system on a test folder: the committed atlas (or a small one
// written by the test), a picture folder, a fixed clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atlas/atlas_fixture.h"
#include "rtl/clock.h"
#include "web/installation.h"
#include "web/main_form.h"

namespace natal::testing {

inline constexpr const char* ParisLine = "Paris 01E00 48N52 002E20@01E00ST, 3/28/1976 02E00ST@*";

// A data folder with the committed data files linked in, and a picture folder.
class WebFolder {
public:
    WebFolder();
    const std::string& DataDir() const { return data_dir_; }
    const std::string& PictureDir() const { return picture_dir_; }
    std::string Root() const { return folder_.Path(); }
    // Replaces the atlas with a small one: "Europe" with "France" (the Paris
    // line and "Lyon") and a "Repubblica di San Marino" of 24 characters.
    void WriteSmallAtlas();
    // Pictures now in the picture folder.
    std::vector<std::string> Pictures() const;

private:
    TempFolder folder_;
    std::string data_dir_;
    std::string picture_dir_;
};

// Sets the installation for the life of the object.
class ScopedInstallation {
public:
    explicit ScopedInstallation(const WebFolder& Folder);
    ~ScopedInstallation();

private:
    TInstallation saved_;
};

LocalDateTime FixedMoment(int Hour, int Minute);

// A created page on the committed atlas at 1 Oct 2006, 9:00.
class PageTest : public ::testing::Test {
protected:
    PageTest();
    ~PageTest() override;

    // Sets the birth data fields (date, 24-hour local time, packed place and zone).
    void EnterBirth(int Year, int Month, int Day, const std::string& Time, bool PM,
                    const std::string& Latitude, bool South, const std::string& Longitude,
                    bool West, const std::string& Zone, bool ZoneWest);

    WebFolder folder;
    ScopedInstallation installation{folder};
    ScopedClock clock{[] { return FixedMoment(9, 0); }};
    std::unique_ptr<TformMain> page;
};

}  // namespace natal::testing
