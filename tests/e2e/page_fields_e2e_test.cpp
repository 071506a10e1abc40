// The page's fields over HTTP against the real web server: each field takes
// only its own form (refused texts get the field's alert and leave the last
// chart; accepted ones give the chart of the same value in its plain form),
// a time step stays within the years the page calculates, a picked town's
// zone follows the date while its zone field is untouched, and the name to
// print comes back as typed in any script.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host_process.h"
#include "page_session.h"

namespace natal::e2e {
namespace {

// Text as a form post carries it: every byte but letters and digits as %XX.
std::string Encoded(const std::string& text) {
    std::string encoded;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            encoded += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

const char* const YearAlert =
    "Year: type a whole number from -1500 (1500 BC) to 3500, for example 1946";
const char* const DayAlert = "Day: type a whole number from 1 to 31, a day of the chosen month";
const char* const SkippedDayAlert =
    "Day: type a whole number from 1 to 4 or from 15 to 31: October 1582 has no days 5 to 14 (the "
    "calendar went from the 4th to the 15th)";
const char* const TimeAlert =
    "Time: type H:MM, for example 10:54 (hours 0 to 23, minutes 00 to 59)";
const char* const StepAlert =
    "Time step: the chart cannot move beyond the years -1500 (1500 BC) to 3500; it stays as it is";

struct FieldCase {
    const char* field;        // the field's name in the post
    const char* typed;        // its text as typed
    const char* alert;        // the alert, or nullptr when the text is taken
    const char* plain;        // taken: the same value in its plain form, whose chart it gives
    const char* others = "";  // other fields posted with it ("name=value&...")
    const char* plainOthers = nullptr;  // other fields posted with the plain form, if not those
};

// One table for every field: the forms that are refused and the forms that
// are taken, each taken text read as its plain form is.
TEST(PageFieldsOverHttp, EachFieldTakesOnlyItsForm) {
    const FieldCase cases[] = {
        // Latitude: D.MM or D.MMSS, no sign, minutes and seconds 00..59, up to 90.
        {"IWEdit1", "north", LatitudeAlert, nullptr},
        {"IWEdit1", "abc", LatitudeAlert, nullptr},
        {"IWEdit1", "", LatitudeAlert, nullptr},
        {"IWEdit1", "40.43N", LatitudeAlert, nullptr},
        {"IWEdit1", "NaN", LatitudeAlert, nullptr},
        {"IWEdit1", "0x28", LatitudeAlert, nullptr},
        {"IWEdit1", "1e1", LatitudeAlert, nullptr},
        {"IWEdit1", "40.5999", LatitudeAlert, nullptr},
        {"IWEdit1", "-40.43", LatitudeAlert, nullptr},
        {"IWEdit1", "+40.43", LatitudeAlert, nullptr},
        {"IWEdit1", "40.4", LatitudeAlert, nullptr},
        {"IWEdit1", "40.431", LatitudeAlert, nullptr},
        {"IWEdit1", "40.43\xE2\x80\xB2", LatitudeAlert, nullptr},
        {"IWEdit1", "90.0001", LatitudeAlert, nullptr},
        {"IWEdit1", "40:43", nullptr, "40.43"},
        {"IWEdit1", "40,43", nullptr, "40.43"},
        {"IWEdit1", " 40 . 43 ", nullptr, "40.43"},
        {"IWEdit1", "40.4300", nullptr, "40.43"},
        {"IWEdit1", "040.4312", nullptr, "40.4312"},
        {"IWEdit1", "89", nullptr, "89.00"},
        // Longitude: the same forms, up to 180.
        {"IWEdit6", "", LongitudeAlert, nullptr},
        {"IWEdit6", "-74.0060", LongitudeAlert, nullptr},
        {"IWEdit6", "74.0060", LongitudeAlert, nullptr},
        {"IWEdit6", "74W", LongitudeAlert, nullptr},
        {"IWEdit6", "7.4e1", LongitudeAlert, nullptr},
        {"IWEdit6", "180.01", LongitudeAlert, nullptr},
        {"IWEdit6", "74:00", nullptr, "74.00"},
        {"IWEdit6", "74.0036", nullptr, "74.0036"},
        {"IWEdit6", "74", nullptr, "74.00"},
        // Time zone: H.MM or H.MMSS (as a town pick writes mean times), hours 0 to 15.
        {"IWEdit7", "abc", ZoneAlert, nullptr},
        {"IWEdit7", "", ZoneAlert, nullptr},
        {"IWEdit7", "0x5", ZoneAlert, nullptr},
        {"IWEdit7", "-5", ZoneAlert, nullptr},
        {"IWEdit7", "5.5", ZoneAlert, nullptr},
        {"IWEdit7", "5.75", ZoneAlert, nullptr},
        {"IWEdit7", "16", ZoneAlert, nullptr},
        {"IWEdit7", "15.60", ZoneAlert, nullptr},
        {"IWEdit7", "5:00", nullptr, "5"},
        {"IWEdit7", "5.0000", nullptr, "5"},
        {"IWEdit7", "12.1912", nullptr, "12.1912", "IWComboBox14=0"},
        {"IWEdit7", "14.5847", nullptr, "14.5847", "IWComboBox14=0"},
        {"IWEdit7", "15", nullptr, "15.00", "IWComboBox14=0"},
        {"IWEdit7", "15.0219", nullptr, "15.0219", "IWComboBox14=0"},
        // Year: whole decimal numbers, "-" for years BC.
        {"IWEdit4", "0x7", YearAlert, nullptr},
        {"IWEdit4", "$7B2", YearAlert, nullptr},
        {"IWEdit4", "+1946", YearAlert, nullptr},
        {"IWEdit4", "1e3", YearAlert, nullptr},
        {"IWEdit4", "1946.0", YearAlert, nullptr},
        {"IWEdit4", " 1946 ", nullptr, "1946"},
        {"IWEdit4", "0946", nullptr, "946"},
        {"IWEdit4", "-1500", nullptr, "-1500"},
        // Day: whole decimal numbers of the month; October 1582 has no 5th to 14th.
        {"IWEdit2", "0x1", DayAlert, nullptr},
        {"IWEdit2", "+1", DayAlert, nullptr},
        {"IWEdit2", "1.0", DayAlert, nullptr},
        {"IWEdit2", "10", SkippedDayAlert, nullptr, "IWEdit4=1582&IWComboBox1=9"},
        {"IWEdit2", "5", SkippedDayAlert, nullptr, "IWEdit4=1582&IWComboBox1=9"},
        {"IWEdit2", "14", SkippedDayAlert, nullptr, "IWEdit4=1582&IWComboBox1=9"},
        {"IWEdit2", "04", nullptr, "4", "IWEdit4=1582&IWComboBox1=9"},
        {"IWEdit2", "15", nullptr, "15", "IWEdit4=1582&IWComboBox1=9"},
        // Time: hour 0 is half past midnight whatever AM/PM says.
        {"IWEdit3", "0x9", TimeAlert, nullptr},
        {"IWEdit3", "0:30", nullptr, "12:30", "IWComboBox8=1", "IWComboBox8=0"},
        {"IWEdit3", "00:30", nullptr, "0:30", "IWComboBox8=1", "IWComboBox8=0"},
    };
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    PageSession session(host);
    ASSERT_TRUE(session.Open());
    session.Post(BirthFields("") + "__button=IWButton1");
    ASSERT_EQ(AlertOf(session.page.body), "<none>");
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.typed + "\"");
        const std::string others = *c.others ? std::string(c.others) + "&" : std::string();
        if (c.alert) {
            const std::string before = session.Chart();
            session.Post(BirthFields(others + c.field + "=" + Encoded(c.typed)) +
                         "__button=IWButton1");
            ASSERT_EQ(session.page.status, 200);
            EXPECT_EQ(AlertOf(session.page.body), c.alert);
            EXPECT_EQ(session.Chart(), before) << "the last chart stays";
            continue;
        }
        const std::string plainOthers = c.plainOthers ? std::string(c.plainOthers) + "&" : others;
        PageSession plain(host);
        ASSERT_TRUE(plain.Open());
        plain.Post(BirthFields(plainOthers + c.field + "=" + Encoded(c.plain)) +
                   "__button=IWButton1");
        ASSERT_EQ(AlertOf(plain.page.body), "<none>");
        session.Post(BirthFields(others + c.field + "=" + Encoded(c.typed)) + "__button=IWButton1");
        EXPECT_EQ(AlertOf(session.page.body), "<none>");
        EXPECT_EQ(session.Chart(), plain.Chart());
        EXPECT_EQ(AttributeOf(session.page.body, "IWImageFile1", "alt"),
                  AttributeOf(plain.page.body, "IWImageFile1", "alt"));
    }
    const std::string midnight = TextOf(session.page.body, "IWRectangle1");
    EXPECT_EQ(midnight, "Oct. 01, 2006 12:30 AM");
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

// "+ dT" and "- dT" that would leave the years the page calculates: an alert,
// and the chart stays where it was.
TEST(PageFieldsOverHttp, AStepStaysWithinTheYearsThePageCalculates) {
    struct StepCase {
        const char* birth;
        const char* button;
        const char* line;
    };
    const StepCase cases[] = {
        {"IWEdit4=3500&IWComboBox1=11&IWEdit2=31&IWEdit3=12%3A00&IWComboBox8=1", "IWButton2",
         "Dec. 31, 3500 12:00 PM"},
        {"IWEdit4=-1500&IWComboBox1=0&IWEdit2=1&IWEdit3=12%3A00&IWComboBox8=1", "IWButton3",
         "Jan. 01, -1500 12:00 PM"},
    };
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.line);
        PageSession session(host);
        ASSERT_TRUE(session.Open());
        session.Post(BirthFields(c.birth) + "__button=IWButton1");
        ASSERT_EQ(TextOf(session.page.body, "IWRectangle1"), c.line);
        const std::string chart = session.Chart();
        const std::string picture = AttributeOf(session.page.body, "IWImageFile1", "src");
        session.Post(std::string("IWComboBox9=2&__button=") + c.button);
        EXPECT_EQ(AlertOf(session.page.body), StepAlert);
        EXPECT_EQ(session.Chart(), chart);
        EXPECT_EQ(AttributeOf(session.page.body, "IWImageFile1", "src"), picture);
        session.Post("IWComboBox9=6&__button=" +
                     std::string(c.button == std::string("IWButton2") ? "IWButton3" : "IWButton2"));
        EXPECT_EQ(AlertOf(session.page.body), "<none>") << "the step the other way is taken";
        EXPECT_NE(session.Chart(), chart);
    }
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

// New York City picked on a January day (5 W), its latitude or longitude then
// nudged, and a June 1946 birth calculated: the zone field still holds what
// the pick wrote, so the zone of that date (4 W, summer time) is taken.
TEST(PageFieldsOverHttp, ANudgedTownPickStillTakesTheZoneOfTheDate) {
    const char* const nudges[] = {"IWEdit1=40.44", "IWEdit6=74.01", "IWEdit1=40.4230"};
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    for (const char* nudge : nudges) {
        SCOPED_TRACE(nudge);
        PageSession picked(host);
        ASSERT_TRUE(picked.Open());
        ASSERT_TRUE(picked.PickTown("United States", "New York", "New York City ",
                                    "IWEdit4=2006&IWComboBox1=0&IWEdit2=15"));
        ASSERT_EQ(AttributeOf(picked.page.body, "IWEdit7", "value"), "5.0000");
        ASSERT_EQ(SelectedOf(picked.page.body, "IWComboBox14"), "W");
        const std::string place = "IWEdit1=" + AttributeOf(picked.page.body, "IWEdit1", "value") +
                                  "&IWEdit6=" + AttributeOf(picked.page.body, "IWEdit6", "value") +
                                  "&" + nudge;
        const std::string birth = "IWEdit4=1946&IWComboBox1=5&IWEdit2=14&IWEdit3=10%3A54&" + place;
        picked.Post(BirthFields(birth + "&IWEdit7=5.0000&IWComboBox14=1") + "__button=IWButton1");
        EXPECT_EQ(AlertOf(picked.page.body), "<none>");
        EXPECT_EQ(AttributeOf(picked.page.body, "IWEdit7", "value"), "4.0000");

        PageSession typed(host);
        ASSERT_TRUE(typed.Open());
        typed.Post(BirthFields(birth + "&IWEdit7=4&IWComboBox14=1") + "__button=IWButton1");
        EXPECT_EQ(picked.Chart(), typed.Chart());
    }
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

// The name to print in three scripts: it comes back as typed on every later
// copy of the page, escaped, and a name longer than the field's 80
// characters is cut at 80 characters, never inside one.
TEST(PageFieldsOverHttp, TheNameToPrintComesBackAsTyped) {
    std::string long_name;
    for (int i = 0; i < 85; ++i) long_name += "\xE5\xB1\xB1";  // 山, three bytes
    struct NameCase {
        std::string typed;
        std::string shown;  // the value attribute of the page
    };
    const NameCase cases[] = {
        {"Jos\xC3\xA9 M\xC3\xBCller \xE5\xB1\xB1\xE7\x94\xB0 \xC3\x98rsted",
         "Jos\xC3\xA9 M\xC3\xBCller \xE5\xB1\xB1\xE7\x94\xB0 \xC3\x98rsted"},
        {"\xCE\xA3\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82 & "
         "<\"\xD0\x98\xD0\xB2\xD0"
         "\xB0\xD0\xBD\">",
         "\xCE\xA3\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82 &amp; &lt;&quot;\xD0\x98"
         "\xD0\xB2\xD0\xB0\xD0\xBD&quot;&gt;"},
        {"\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xF0\x9F\x8C\x9F",
         "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xF0\x9F\x8C\x9F"},
        {long_name, long_name.substr(0, 80 * 3)},
    };
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.shown);
        PageSession session(host);
        ASSERT_TRUE(session.Open());
        session.Post(BirthFields("") + "__button=IWButton1");
        session.Post("IWCheckBox1=on&__event=IWCheckBox1");
        ASSERT_EQ(AttributeOf(session.page.body, "IWEdit5", "value"), "Your Name");
        session.Post("IWEdit5=" + Encoded(c.typed) +
                     "&IWCheckBox1=on&IWComboBox9=2&__button=IWButton2");
        EXPECT_EQ(AlertOf(session.page.body), "<none>");
        EXPECT_EQ(AttributeOf(session.page.body, "IWEdit5", "value"), c.shown);
        // Off and on again: the field is kept while it is not shown.
        session.Post("__event=IWCheckBox1");
        session.Post("IWCheckBox1=on&__event=IWCheckBox1");
        EXPECT_EQ(AttributeOf(session.page.body, "IWEdit5", "value"), c.shown);
    }
    EXPECT_EQ(host.Stop(), 0) << host.Log();
}

}  // namespace
}  // namespace natal::e2e
