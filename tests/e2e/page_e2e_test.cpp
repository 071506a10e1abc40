// The page over HTTP against the real web server: a place from the atlas
// lists, "Calculate!" and its GIF, "+ dT" and its JPEG, three steps back; the
// zone of a picked town follows the date calculated; typed input that cannot
// mean what it says is refused with an alert and the last chart stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "host_process.h"
#include "page_session.h"

namespace natal::e2e {
namespace {

// Drives the page the way a browser does and checks what comes back, down to the bytes of the
// pictures. Each test starts its own HostProcess, opens one or more PageSession objects on it,
// posts form bodies and reads fields out of the latest page copy, since each post goes to the
// address found in the copy before it. The fields a post leaves out rest on what the session
// already holds, so the order of posts matters. Two small readers decode the picture headers: GIF
// numbers have the low byte first, JPEG numbers the high byte first. Each test ends by stopping
// the server and expecting exit status 0.
unsigned Little16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) + 256u * static_cast<unsigned char>(bytes[at + 1]);
}

// The width and height of a baseline JPEG's first SOF0 segment.
std::pair<unsigned, unsigned> JpegSize(const std::string& bytes) {
    // Begins after the two-byte start marker. The bound keeps the furthest read, at + 8, inside
    // the string, so a cut-off file ends the loop and gives {0, 0}.
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        // Every segment header begins with 0xFF; any other byte means the walk is no longer on a
        // segment boundary, so the lengths can't be relied on.
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return {0, 0};
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        const unsigned length = 256u * static_cast<unsigned char>(bytes[at + 2]) +
                                static_cast<unsigned char>(bytes[at + 3]);
        if (marker == 0xC0) {
            // In this segment the height comes before the width, after the length and one
            // precision byte; the returned pair is turned round to width first.
            const unsigned height = 256u * static_cast<unsigned char>(bytes[at + 5]) +
                                    static_cast<unsigned char>(bytes[at + 6]);
            const unsigned width = 256u * static_cast<unsigned char>(bytes[at + 7]) +
                                   static_cast<unsigned char>(bytes[at + 8]);
            return {width, height};
        }
        // The length counts its own two bytes but not the two marker bytes. A segment at 2 with
        // length 16 is therefore followed by one at 20.
        at += 2 + length;
    }
    return {0, 0};
}

// One session runs through the whole visit, so each step builds on the one before: the lists must
// be chosen from region down to town, and the time steps start from the chart calculated here.
TEST(PageOverHttp, PlaceFromTheAtlasCalculateStepAndBack) {
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    PageSession session(host);
    ASSERT_TRUE(session.Open());
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit4", "value").size(), 4u) << "today's year";

    // IndexOf returns the option's value for a text that starts with the prefix, or -2 when there
    // is none, so the check for 0 or more must come before the value is posted.
    const int region = IndexOf(session.page.body, "IWComboBox2", "France");
    ASSERT_GE(region, 0);
    session.Post("IWComboBox2=" + std::to_string(region) + "&__event=IWComboBox2");
    const int country = IndexOf(session.page.body, "IWComboBox3", "Ile-de-France");
    ASSERT_GE(country, 0) << session.page.body.substr(0, 2000);
    session.Post("IWComboBox3=" + std::to_string(country) + "&__event=IWComboBox3");
    // The match is by prefix; the trailing space keeps out longer names that merely begin with the
    // same letters.
    const int town = IndexOf(session.page.body, "IWComboBox4", "Paris ");
    ASSERT_GE(town, 0);
    // The date goes in the same post as the town because the zone written by the pick depends on
    // it. The month list counts from 0, so 6 is July.
    session.Post("IWEdit4=2006&IWComboBox1=6&IWEdit2=1&IWComboBox4=" + std::to_string(town) +
                 "&__event=IWComboBox4");
    ASSERT_EQ(session.page.status, 200);
    // Coordinates are written as degrees.minutes and seconds, not as decimal degrees: 48.5100 is
    // 48 degrees 51 minutes.
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit1", "value"), "48.5100");
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit6", "value"), "2.2100");
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit7", "value"), "2.0000")
        << "summer time in July 2006";

    // Only the time is sent; the date, place and zone come from the earlier posts. %3A is the
    // colon, and 1 in IWComboBox8 is PM, which gives 03:30 PM.
    session.Post("IWEdit3=3%3A30&IWComboBox8=1&__button=IWButton1");
    ASSERT_EQ(session.page.status, 200);
    const std::string gifAddress = AttributeOf(session.page.body, "IWImageFile1", "src");
    EXPECT_TRUE(std::regex_match(
        gifAddress, std::regex(R"(/exe/Temp/\d{1,2}_\d{1,2}_nat_ch_\d+_[0-9a-f]{32}\.gif)")))
        << gifAddress;
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), "Jul. 01, 2006 03:30 PM");
    EXPECT_NE(session.page.body.find("Speed (deg/day)"), std::string::npos);
    EXPECT_NE(session.page.body.find(">Aspects<"), std::string::npos);

    Reply gif = Http(host.port, "GET", gifAddress);
    ASSERT_EQ(gif.status, 200);
    EXPECT_EQ(gif.Header("content-type"), "image/gif");
    // 13 bytes of header and screen descriptor plus 256 colours of 3 bytes. This must be an
    // ASSERT, since the reads below index into the body without further checks.
    ASSERT_GT(gif.body.size(), 13u + 768u);
    EXPECT_EQ(gif.body.substr(0, 4), "GIF8");
    EXPECT_EQ(Little16(gif.body, 6), 600u);
    EXPECT_EQ(Little16(gif.body, 8), 600u);
    // The top bit says that a global colour table follows; the low three bits n give its size as 2
    // << n, so n = 7 means 256 entries.
    const unsigned packed = static_cast<unsigned char>(gif.body[10]);
    EXPECT_TRUE(packed & 0x80) << "a global colour table";
    EXPECT_EQ(2u << (packed & 7), 256u);
    // Six evenly spaced levels, 51 apart, for each of red, green and blue: 6 * 6 * 6 = 216
    // colours.
    const std::set<unsigned> levels = {0, 51, 102, 153, 204, 255};
    std::set<unsigned> colours;
    // Only the first 216 of the 256 entries are checked; the table starts at byte 13.
    for (int i = 0; i < 216; ++i) {
        unsigned rgb = 0;
        for (int c = 0; c < 3; ++c) {
            const unsigned level = static_cast<unsigned char>(gif.body[13 + 3 * i + c]);
            EXPECT_TRUE(levels.count(level)) << "entry " << i << " level " << level;
            rgb = rgb * 256 + level;
        }
        // The set drops duplicates, so a final size of 216 with only the six levels in use means
        // that every combination occurs once.
        colours.insert(rgb);
    }
    EXPECT_EQ(colours.size(), 216u) << "the 216-colour palette";

    // Kept before the first step, as the line that the three steps back must reach again.
    const std::string start = TextOf(session.page.body, "IWRectangle1");
    // With 2 in IWComboBox9 a step is one day, as the move from Jul. 01 to Jul. 02 shows.
    session.Post("IWComboBox9=2&__button=IWButton2");
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), "Jul. 02, 2006 03:30 PM");
    const std::string jpegAddress = AttributeOf(session.page.body, "IWImageFile1", "src");
    EXPECT_TRUE(std::regex_match(
        jpegAddress, std::regex(R"(/exe/Temp/\d{1,2}_\d{1,2}_nat_ch_\d+_[0-9a-f]{32}\.jpg)")));
    Reply jpeg = Http(host.port, "GET", jpegAddress);
    ASSERT_EQ(jpeg.status, 200);
    EXPECT_EQ(jpeg.Header("content-type"), "image/jpeg");
    EXPECT_EQ(jpeg.body.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(JpegSize(jpeg.body), (std::pair<unsigned, unsigned>{600, 600}));

    session.Post("IWComboBox9=2&__button=IWButton2");
    session.Post("IWComboBox9=2&__button=IWButton2");
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), "Jul. 04, 2006 03:30 PM");
    // Three steps forward have been taken by now, one above and two just before, so three back
    // must land exactly on the start.
    for (int i = 0; i < 3; ++i) session.Post("IWComboBox9=2&__button=IWButton3");
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), start);
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit2", "value"), "1");

    // The server has to be stopped before the file is looked for, because it is written at unload.
    EXPECT_EQ(host.Stop(), 0) << host.Log();
    std::ifstream lastName(host.state / "PictureName.ini");
    EXPECT_TRUE(lastName.good()) << "the last-picture-name file is written back at unload";
}

// One town with two dates that fall on different sides of a summer time change. The date members
// are ready-made form text that can be joined to other fields with "&".
struct ZoneCase {
    const char *region, *country, *town;
    const char* pickDate;   // date fields posted with the town's pick
    const char* pickZone;   // the zone the pick writes
    const char* calcDate;   // date fields posted with "Calculate!"
    const char* calcZone;   // the zone of that date, as the field shows it
    const char* typedZone;  // the same zone typed: zone text and side
};

// A town picked at one date and calculated at another: the zone in force at
// the calculated date is written into the zone field and used, so that the
// chart equals the one typed with that zone.
TEST(PageOverHttp, ThePickedTownsZoneFollowsTheDateCalculated) {
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    // The two cases cross the change in opposite directions: New York goes from January (5) to
    // June (4), London from July (1) to January (0).
    const ZoneCase cases[] = {
        {"United States", "New York", "New York City ", "IWEdit4=2006&IWComboBox1=0&IWEdit2=15",
         "5.0000", "IWEdit4=1946&IWComboBox1=5&IWEdit2=14&IWEdit3=10%3A54&IWComboBox8=0", "4.0000",
         "IWEdit7=4&IWComboBox14=1"},
        {"United Kingdom", "England", "London ", "IWEdit4=2006&IWComboBox1=6&IWEdit2=1", "1.0000",
         "IWEdit4=1950&IWComboBox1=0&IWEdit2=15&IWEdit3=10%3A54&IWComboBox8=0", "0.0000",
         "IWEdit7=0&IWComboBox14=1"},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.town);
        // A new session for each case, so that no town picked earlier can affect the zone.
        PageSession picked(host);
        ASSERT_TRUE(picked.Open());
        ASSERT_TRUE(picked.PickTown(c.region, c.country, c.town, c.pickDate));
        ASSERT_EQ(AttributeOf(picked.page.body, "IWEdit7", "value"), c.pickZone);
        // Read back from the page rather than written out here, so that both sessions post exactly
        // the same place and the charts can differ only through the zone.
        const std::string latitude = AttributeOf(picked.page.body, "IWEdit1", "value");
        const std::string longitude = AttributeOf(picked.page.body, "IWEdit6", "value");
        // The list shows a letter but posts an option value: "W" goes back as 1, anything else as
        // 0.
        const std::string side = SelectedOf(picked.page.body, "IWComboBox13") == "W" ? "1" : "0";
        const std::string place = "IWEdit1=" + latitude + "&IWComboBox12=0&IWEdit6=" + longitude +
                                  "&IWComboBox13=" + side;
        const std::string zoneSide =
            SelectedOf(picked.page.body, "IWComboBox14") == "W" ? "1" : "0";
        // The zone is posted back exactly as the pick wrote it, as a browser does for a field
        // nobody touched. BirthFields ends its text with "&", so the button can follow directly.
        picked.Post(BirthFields(std::string(c.calcDate) + "&" + place + "&IWEdit7=" + c.pickZone +
                                "&IWComboBox14=" + zoneSide) +
                    "__button=IWButton1");
        ASSERT_EQ(picked.page.status, 200);
        EXPECT_EQ(AttributeOf(picked.page.body, "IWEdit7", "value"), c.calcZone);
        EXPECT_EQ(AlertOf(picked.page.body), "<none>");

        // No town is picked in this session, so there is nothing to replace the typed zone, and
        // its chart serves as the reference.
        PageSession typed(host);
        ASSERT_TRUE(typed.Open());
        typed.Post(BirthFields(std::string(c.calcDate) + "&" + place + "&" + c.typedZone) +
                   "__button=IWButton1");
        ASSERT_EQ(typed.page.status, 200);
        EXPECT_NE(typed.Chart().find("Asc"), std::string::npos);
        EXPECT_EQ(picked.Chart(), typed.Chart());
    }
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

// A zone typed after the pick is the visitor's: kept and used.
TEST(PageOverHttp, AZoneTypedAfterThePickIsKept) {
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    PageSession picked(host);
    ASSERT_TRUE(picked.Open());
    ASSERT_TRUE(picked.PickTown("United States", "New York", "New York City ",
                                "IWEdit4=2006&IWComboBox1=0&IWEdit2=15"));
    // The side lists are not given, so BirthFields fills in its defaults, which have 1, west, for
    // the longitude.
    const std::string place = "IWEdit1=" + AttributeOf(picked.page.body, "IWEdit1", "value") +
                              "&IWEdit6=" + AttributeOf(picked.page.body, "IWEdit6", "value");
    const std::string birth = "IWEdit4=1946&IWComboBox1=5&IWEdit2=14&IWEdit3=10%3A54&" + place;
    // "5" equals the picked "5.0000" in value but not in text, and that difference is enough for
    // it to count as typed. Had it been taken as untouched, the June 1946 date would have turned
    // it into 4.0000.
    picked.Post(BirthFields(birth + "&IWEdit7=5") + "__button=IWButton1");
    EXPECT_EQ(AttributeOf(picked.page.body, "IWEdit7", "value"), "5");

    PageSession typed(host);
    ASSERT_TRUE(typed.Open());
    // Another spelling of the same five hours, in a session with no picked town, so the charts
    // agree only if the first session really calculated with 5.
    typed.Post(BirthFields(birth + "&IWEdit7=5.00") + "__button=IWButton1");
    EXPECT_EQ(picked.Chart(), typed.Chart());
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

// The fields replace the defaults of the same name in BirthFields and the rest stay valid, so the
// alert can come only from what is listed.
struct RefusedCase {
    const char* fields;  // posted in place of the good ones
    const char* alert;
};

// Each refused input gets one alert that names its field and the form it
// expects, and the chart shown before stays as it was.
TEST(PageOverHttp, RefusedInputGetsItsAlertAndLeavesThePreviousChart) {
    // These strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string year =
        "Year: type a whole number from -1500 (1500 BC) to 3500, for example 1946";
    const std::string time = "Time: type H:MM, for example 10:54 (hours 0 to 23, minutes 00 to 59)";
    const std::string latitude = LatitudeAlert;
    const std::string longitude = LongitudeAlert;
    const std::string zone = ZoneAlert;
    // Several values look like plain decimals but fail on the minutes: 40.7128 has 71, 74.60 has
    // 60 and 5.75 has 75. February 1900 ends at 28, as a century year not divisible by 400 is no
    // leap year.
    const RefusedCase cases[] = {
        {"IWEdit3=10%3A54%3A30", time.c_str()},
        {"IWEdit3=9h30", time.c_str()},
        {"IWEdit3=", time.c_str()},
        {"IWEdit3=24%3A00", time.c_str()},
        {"IWEdit3=10%3A60", time.c_str()},
        {"IWComboBox1=6&IWEdit2=32",
         "Day: type a whole number from 1 to 31, a day of the chosen month"},
        {"IWComboBox1=1&IWEdit4=1900&IWEdit2=29",
         "Day: type a whole number from 1 to 28, a day of the chosen month"},
        {"IWEdit2=", "Day: type a whole number from 1 to 31, a day of the chosen month"},
        {"IWEdit4=", year.c_str()},
        {"IWEdit4=3501", year.c_str()},
        {"IWEdit4=-1501", year.c_str()},
        {"IWEdit4=1946.5", year.c_str()},
        {"IWEdit1=95", latitude.c_str()},
        {"IWEdit1=40.7128", latitude.c_str()},
        {"IWEdit1=90.01", latitude.c_str()},
        {"IWEdit6=999999", longitude.c_str()},
        {"IWEdit6=74.60", longitude.c_str()},
        {"IWEdit7=99", zone.c_str()},
        {"IWEdit7=5.75", zone.c_str()},
        {"IWEdit7=16.00", zone.c_str()},
    };
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    PageSession session(host);
    ASSERT_TRUE(session.Open());
    // The defaults alone give the chart that every refused post must leave in place: month 9
    // counted from 0 is October, hence Oct. 01, 2006 09:00 AM.
    session.Post(BirthFields("") + "__button=IWButton1");
    ASSERT_EQ(session.page.status, 200);
    ASSERT_EQ(AlertOf(session.page.body), "<none>");
    const std::string picture = AttributeOf(session.page.body, "IWImageFile1", "src");
    const std::string chart = session.Chart();
    ASSERT_NE(chart.find("Oct. 01, 2006 09:00 AM"), std::string::npos) << chart;
    // All cases share the session. Each post sends the full set of fields again, so a bad value
    // from one case does not carry over into the next.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.fields);
        session.Post(BirthFields(c.fields) + "__button=IWButton1");
        ASSERT_EQ(session.page.status, 200);
        EXPECT_EQ(AlertOf(session.page.body), c.alert);
        // An unchanged address shows that the page still points at the earlier picture, not at a
        // new one of the same chart.
        EXPECT_EQ(AttributeOf(session.page.body, "IWImageFile1", "src"), picture);
        EXPECT_EQ(session.Chart(), chart);
    }
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

// Hours 13 to 23 are a 24-hour time whatever the AM/PM list says; the times
// the page always read right are read as before.
TEST(PageOverHttp, TwentyFourHourTimesAndTheTimesReadAsBefore) {
    struct TimeCase {
        const char* fields;
        const char* line;
    };
    // The list value 0 is AM and 1 is PM. Hour 15 gives 03:00 PM with either, while 9:30 with 1
    // becomes 09:30 PM and 12:15 with 0 is just after midnight. A plus sign in a form post is a
    // space, so "+9+%3A+05+" is " 9 : 05 ".
    const TimeCase cases[] = {
        {"IWEdit3=15%3A00&IWComboBox8=0", "Oct. 01, 2006 03:00 PM"},
        {"IWEdit3=15%3A00&IWComboBox8=1", "Oct. 01, 2006 03:00 PM"},
        {"IWEdit3=23.59&IWComboBox8=0", "Oct. 01, 2006 11:59 PM"},
        {"IWEdit3=12%3A15&IWComboBox8=0", "Oct. 01, 2006 12:15 AM"},
        {"IWEdit3=9%3A30&IWComboBox8=1", "Oct. 01, 2006 09:30 PM"},
        {"IWEdit3=+9+%3A+05+&IWComboBox8=0", "Oct. 01, 2006 09:05 AM"},
        {"IWEdit3=0%3A30&IWComboBox8=0", "Oct. 01, 2006 12:30 AM"},
    };
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    PageSession session(host);
    ASSERT_TRUE(session.Open());
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.fields);
        session.Post(BirthFields(c.fields) + "__button=IWButton1");
        // Needed beside the date line: the first two cases expect the same line, so a refused
        // second post would leave the first chart standing and still match.
        EXPECT_EQ(AlertOf(session.page.body), "<none>");
        EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), c.line);
    }
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

}  // namespace
}  // namespace natal::e2e
