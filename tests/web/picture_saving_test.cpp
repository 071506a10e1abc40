// The road of the page's picture: drawn and named under the page lock, then
// encoded and written with the lock free, into the same bytes the picture
// writers give for the drawn bitmap; several pages at once each get a whole
// picture of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "drawing/picture.h"
#include "framework/picture_files.h"
#include "rtl/errors.h"
#include "rtl/random.h"
#include "web/page_calc_lock.h"
#include "web/temp_name.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

using testing::PageTest;

std::string PictureName(const std::string& url) {
    EXPECT_EQ(url.rfind("/exe/Temp/", 0), 0u) << url;
    return url.substr(std::string("/exe/Temp/").size());
}

// Installs a publish hook for the life of the object.
class ScopedPublishHook {
public:
    explicit ScopedPublishHook(std::function<void(const std::string&)> Hook) {
        PicturePublishHook = std::move(Hook);
    }
    ~ScopedPublishHook() { PicturePublishHook = nullptr; }
};

struct SavedChart {
    const char* what;
    int year, month, day;
    const char* time;
    bool pm;
    const char* latitude;
    bool south;
    const char* longitude;
    bool west;
    const char* zone;
    bool zoneWest;
    int size;       // item of the size list
    int points;     // item of the set of points
    int coordType;  // item of the coordinate type list
};

const SavedChart SavedCharts[] = {
    {"New York, 600, All", 2006, 10, 1, "9:00", false, "40.43", false, "74.00", true, "5", true, 1,
     4, 0},
    {"Moscow, 450, Planets", 1987, 3, 17, "4:25", true, "55.45", false, "37.37", false, "3", false,
     0, 0, 0},
    {"Svalbard, 900, Houses, Helio", 1961, 12, 24, "11:59", true, "78.13", false, "15.38", false,
     "1", false, 2, 1, 9},
    {"Sydney, 600, Vx Ep, declination", 2030, 6, 30, "12:00", false, "33.52", true, "151.12", false,
     "10", false, 1, 2, 3},
};

class PictureSavingTest : public PageTest {
protected:
    void Enter(const SavedChart& c) {
        EnterBirth(c.year, c.month, c.day, c.time, c.pm, c.latitude, c.south, c.longitude, c.west,
                   c.zone, c.zoneWest);
        page->IWComboBox5.ItemIndex = c.size;
        page->IWComboBox15.ItemIndex = c.points;
        page->IWComboBox6.ItemIndex = c.coordType;
    }

    int Size() const { return page->IWImageFile1.Width; }

    // The page's picture drawn again from the same generator state and saved
    // by the picture writers on their own, as a calculation once saved it.
    std::string WrittenAlone(std::uint32_t Seed, bool Gif) {
        const TBitmap bitmap = [&] {
            std::lock_guard lock(PageCalcLock);  // the drawing's state, as the page holds it
            SetRandSeed(Seed);
            return page->DrawPagePicture(Size());
        }();
        const std::string path = alone_.Path() + (Gif ? "/alone.gif" : "/alone.jpg");
        std::filesystem::remove(path);
        const TPictureSave saved =
            Gif ? SaveBitmapAsGif(bitmap, path) : SaveBitmapAsJpeg(bitmap, path);
        EXPECT_EQ(saved, TPictureSave::Saved);
        return testing::ReadBytes(path);
    }

    std::string Shown() {
        return testing::ReadBytes(folder.PictureDir() + PictureName(page->IWImageFile1.URL));
    }

    testing::TempFolder alone_;
};

TEST_F(PictureSavingTest, PicturesHoldTheBytesThePictureWritersGiveForTheDrawnChart) {
    std::uint32_t seed = 4711;
    for (const SavedChart& c : SavedCharts) {
        SCOPED_TRACE(c.what);
        Enter(c);
        SetRandSeed(seed);
        page->IWButton1Click();
        const std::string gif = Shown();
        EXPECT_EQ(gif.rfind("GIF8", 0), 0u);
        EXPECT_EQ(gif, WrittenAlone(seed, true));

        page->IWComboBox9.ItemIndex = 3;  // 6 hours
        SetRandSeed(++seed);
        page->IWButton2Click();
        const std::string jpeg = Shown();
        EXPECT_EQ(jpeg.rfind("\xFF\xD8\xFF", 0), 0u);
        EXPECT_EQ(jpeg, WrittenAlone(seed, false));
        ++seed;
    }
}

TEST_F(PictureSavingTest, TheLockIsFreeWhileThePictureIsEncodedAndWritten) {
    std::vector<std::string> tries;
    std::vector<bool> lockFree;
    ScopedPublishHook hook([&](const std::string& path) {
        tries.push_back(path);
        const bool free = PageCalcLock.try_lock();
        if (free) PageCalcLock.unlock();
        lockFree.push_back(free);
        EXPECT_FALSE(std::filesystem::exists(path)) << "the name is free until the file is written";
    });
    page->IWButton1Click();
    page->IWButton2Click();
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(lockFree, (std::vector<bool>{true, true}));
    EXPECT_EQ(tries[1], folder.PictureDir() + PictureName(page->IWImageFile1.URL));
}

// Another process may write a picture under the chosen name between its
// choice and the writing: that file stays, and the picture takes another name.
TEST_F(PictureSavingTest, ANameTakenAfterItWasChosenIsNeverOverwritten) {
    for (bool step : {false, true}) {
        SCOPED_TRACE(step ? "step" : "calculation");
        std::vector<std::string> tries;
        {
            ScopedPublishHook hook([&](const std::string& path) {
                if (tries.empty()) testing::WriteText(path, "someone else's picture");
                tries.push_back(path);
            });
            step ? page->IWButton2Click() : page->IWButton1Click();
        }
        ASSERT_EQ(tries.size(), 2u);
        EXPECT_NE(tries[0], tries[1]);
        EXPECT_EQ(testing::ReadBytes(tries[0]), "someone else's picture");
        EXPECT_EQ(folder.PictureDir() + PictureName(page->IWImageFile1.URL), tries[1]);
        EXPECT_EQ(Shown().rfind(step ? "\xFF\xD8\xFF" : "GIF8", 0), 0u);
    }
}

// Someone who writes a file under every name the page chooses: after a few
// names the picture is given up with an alert, and the page never points at a
// file it did not write.
TEST_F(PictureSavingTest, ANameTakenEveryTimeIsGivenUp) {
    page->IWButton1Click();
    const std::string before = page->IWImageFile1.URL;
    for (bool step : {false, true}) {
        SCOPED_TRACE(step ? "step" : "calculation");
        int tries = 0;
        ScopedPublishHook hook([&](const std::string& path) {
            ++tries;
            testing::WriteText(path, "someone else's picture");
        });
        EXPECT_THROW(step ? page->IWButton2Click() : page->IWButton1Click(), EInOutError);
        EXPECT_EQ(tries, 4);
        EXPECT_EQ(page->IWImageFile1.URL, before);
    }
    EXPECT_EQ(Shown().rfind("GIF8", 0), 0u) << "the page's own picture stays";
}

TEST_F(PictureSavingTest, AJpegThatCannotBeWrittenFailsWithTheLockFree) {
    page->IWButton1Click();
    const std::string before = page->IWImageFile1.URL;
    std::filesystem::remove_all(folder.PictureDir());
    EXPECT_THROW(page->IWButton2Click(), EInOutError);
    std::unique_lock lock(PageCalcLock, std::try_to_lock);
    EXPECT_TRUE(lock.owns_lock());
    EXPECT_EQ(page->IWImageFile1.URL, before) << "the page keeps its last picture";
}

// Several pages calculating and stepping at once: every picture is whole and
// under a name of its own, and each page leaves none behind when it goes.
TEST(PictureSavingConcurrency, EveryPageGetsAWholePictureOfItsOwn) {
    testing::WebFolder folder;
    testing::ScopedInstallation installation(folder);
    ScopedClock clock([] { return testing::FixedMoment(9, 0); });
    constexpr int Pages = 4, Rounds = 3;
    // Each picture's name and its bytes as the page published it.
    std::vector<std::vector<std::pair<std::string, std::string>>> shown(Pages);
    std::vector<std::thread> threads;
    for (int p = 0; p < Pages; ++p)
        threads.emplace_back([p, &shown, &folder] {
            TformMain page;
            page.IWAppFormCreate();
            page.IWComboBox15.ItemIndex = 4;
            page.IWComboBox10.ItemIndex = p;
            page.IWComboBox5.ItemIndex = p % 3;
            auto keep = [&] {
                const std::string name = PictureName(page.IWImageFile1.URL);
                shown[static_cast<std::size_t>(p)].emplace_back(
                    name, testing::ReadBytes(folder.PictureDir() + name));
            };
            for (int round = 0; round < Rounds; ++round) {
                page.IWButton1Click();
                keep();
                page.IWButton2Click();
                keep();
            }
            page.IWAppFormDestroy();
        });
    for (std::thread& thread : threads) thread.join();

    std::set<std::string> distinct;
    for (const auto& pageShown : shown)
        for (const auto& [name, bytes] : pageShown) {
            distinct.insert(name);
            if (name.ends_with(".gif")) {
                EXPECT_EQ(bytes.rfind("GIF8", 0), 0u) << name;
                EXPECT_EQ(bytes.back(), ';') << name << ": the GIF ends in its trailer";
            } else {
                EXPECT_EQ(bytes.rfind("\xFF\xD8", 0), 0u) << name;
                EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9")
                    << name << ": the JPEG ends in EOI";
            }
        }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(Pages * Rounds * 2));
    EXPECT_TRUE(folder.Pictures().empty()) << "every page removed its pictures";
}

}  // namespace
}  // namespace natal
