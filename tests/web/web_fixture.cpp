/*
 * Builds a throwaway data folder and runs a page of the system on it. WebFolder links the source
 * tree's data files into a temporary folder, ScopedInstallation points the global Installation at
 * that folder until it is destroyed, and PageTest creates the form once folder, installation and
 * clock are in place. Tests then fill the form's fields through EnterBirth.
 */
#include "web/web_fixture.h"

#include <filesystem>

namespace natal::testing {

namespace fs = std::filesystem;

WebFolder::WebFolder() {
    data_dir_ = folder_.Path() + "/data/";
    picture_dir_ = folder_.Path() + "/pictures/";
    fs::create_directories(data_dir_);
    fs::create_directories(picture_dir_);
    // The committed data: atlas, wheel styles and palettes.
    for (const auto& entry : fs::directory_iterator(std::string(NATAL_SOURCE_DIR) + "/data"))
        if (entry.is_regular_file())
            fs::create_symlink(entry.path(), data_dir_ + entry.path().filename().string());
}

void WebFolder::WriteSmallAtlas() {
    // The names are symbolic links to the committed files, so they are removed first; writing
    // through a link would overwrite the source tree's atlas.
    for (const char* name : {"towns.ndx", "towns.nd"}) fs::remove(data_dir_ + name);
    WriteText(
        data_dir_ + "towns.ndx",
        JoinLines({"[Europe]", "France@FR", "Repubblica di San Marino@SM", "[Asia]", "Nepal@NP"}));
    WriteMaskedLines(
        data_dir_ + "towns.nd",
        DataFileLines(
            {{"FR",
              {"[$COUNTRY=FR]", ParisLine, "Saint-Remy-les-Chevreuse 01E00 48N42 002E04@TIME1@*",
               "[$TIME]", "TIME1=01E00ST, 3/28/1976 02E00ST"}},
             {"SM", {"[$COUNTRY=SM]", "San Marino 01E00 43N56 012E27@01E00ST@*", "[$TIME]"}},
             {"NP", {"[$COUNTRY=NP]", "Kathmandu 05E45 27N42 085E19@05E45ST@*", "[$TIME]"}}}));
}

std::vector<std::string> WebFolder::Pictures() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that can't be read yields an empty list instead of an
    // exception. The order of the names is unspecified.
    for (const auto& entry : fs::directory_iterator(picture_dir_, error))
        names.push_back(entry.path().filename());
    return names;
}

ScopedInstallation::ScopedInstallation(const WebFolder& Folder) : saved_(Installation) {
    Installation.DataDir = Folder.DataDir();
    Installation.PictureDir = Folder.PictureDir();
    Installation.PictureUrl = "/exe/Temp/";
    Installation.CreditLine = DefaultCreditLine;
    Installation.LinkCaption = DefaultLinkCaption;
    Installation.LinkUrl = DefaultLinkUrl;
}

ScopedInstallation::~ScopedInstallation() { Installation = saved_; }

LocalDateTime FixedMoment(int Hour, int Minute) { return {2006, 10, 1, Hour, Minute, 0, 0}; }

PageTest::PageTest() {
    page = std::make_unique<TformMain>();
    page->IWAppFormCreate();
}

PageTest::~PageTest() {
    // Runs before the members are destroyed, so the form still sees the test installation and
    // clock. The test for null lets a test release the page itself.
    if (page) page->IWAppFormDestroy();
}

void PageTest::EnterBirth(int Year, int Month, int Day, const std::string& Time, bool PM,
                          const std::string& Latitude, bool South, const std::string& Longitude,
                          bool West, const std::string& Zone, bool ZoneWest) {
    page->IWEdit4.Text = std::to_string(Year);
    // Combo box indexes count from 0, so October (10) selects item 9.
    page->IWComboBox1.ItemIndex = Month - 1;
    page->IWEdit2.Text = std::to_string(Day);
    page->IWEdit3.Text = Time;
    page->IWComboBox8.ItemIndex = PM ? 1 : 0;
    page->IWEdit1.Text = Latitude;
    page->IWComboBox12.ItemIndex = South ? 1 : 0;
    page->IWEdit6.Text = Longitude;
    page->IWComboBox13.ItemIndex = West ? 1 : 0;
    page->IWEdit7.Text = Zone;
    page->IWComboBox14.ItemIndex = ZoneWest ? 1 : 0;
}

}  // namespace natal::testing
