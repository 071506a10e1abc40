// The page over HTTP against the real web server: a place from the atlas
// lists, "Calculate!" and its GIF, "+ dT" and its JPEG, three steps back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "host_process.h"

namespace natal::e2e {
namespace {

// The page copy's post address.
std::string ActionOf(const std::string& html) {
    std::smatch match;
    return std::regex_search(html, match, std::regex("action=\"([^\"]*)\"")) ? match[1].str() : "";
}

// The options of a list: value and text.
std::vector<std::pair<int, std::string>> OptionsOf(const std::string& html, const std::string& list) {
    std::vector<std::pair<int, std::string>> options;
    std::smatch select;
    if (!std::regex_search(html, select, std::regex("<select[^>]*id=\"" + list + "\"[^>]*>([\\s\\S]*?)</select>")))
        return options;
    const std::string inner = select[1];
    std::regex option("<option value=\"(-?[0-9]+)\"[^>]*>([^<]*)</option>");
    for (auto it = std::sregex_iterator(inner.begin(), inner.end(), option); it != std::sregex_iterator(); ++it)
        options.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    return options;
}

int IndexOf(const std::string& html, const std::string& list, const std::string& prefix) {
    for (const auto& [value, text] : OptionsOf(html, list))
        if (text.rfind(prefix, 0) == 0) return value;
    return -2;
}

std::string AttributeOf(const std::string& html, const std::string& id, const std::string& attribute) {
    std::smatch element;
    if (!std::regex_search(html, element, std::regex("<[a-z]+ [^>]*id=\"" + id + "\"[^>]*>"))) return "<none>";
    const std::string tag = element[0];
    std::smatch value;
    if (!std::regex_search(tag, value, std::regex(" " + attribute + "=\"([^\"]*)\""))) return "<none>";
    return value[1];
}

std::string TextOf(const std::string& html, const std::string& id) {
    std::smatch match;
    if (!std::regex_search(html, match, std::regex("id=\"" + id + "\"[^>]*>([^<]*)<"))) return "<none>";
    return match[1];
}

unsigned Little16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) + 256u * static_cast<unsigned char>(bytes[at + 1]);
}

// The width and height of a baseline JPEG's first SOF0 segment.
std::pair<unsigned, unsigned> JpegSize(const std::string& bytes) {
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return {0, 0};
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        const unsigned length = 256u * static_cast<unsigned char>(bytes[at + 2]) + static_cast<unsigned char>(bytes[at + 3]);
        if (marker == 0xC0) {
            const unsigned height = 256u * static_cast<unsigned char>(bytes[at + 5]) + static_cast<unsigned char>(bytes[at + 6]);
            const unsigned width = 256u * static_cast<unsigned char>(bytes[at + 7]) + static_cast<unsigned char>(bytes[at + 8]);
            return {width, height};
        }
        at += 2 + length;
    }
    return {0, 0};
}

class PageSession {
public:
    explicit PageSession(const HostProcess& host) : host_(host) {}

    bool Open() {
        Reply redirect = Http(host_.port, "GET", Script);
        if (redirect.status != 303) return false;
        page = Http(host_.port, "GET", redirect.Header("location"));
        return page.status == 200;
    }
    Reply& Post(const std::string& body) {
        page = Http(host_.port, "POST", ActionOf(page.body), body);
        return page;
    }
    Reply page;

private:
    const HostProcess& host_;
};

TEST(PageOverHttp, PlaceFromTheAtlasCalculateStepAndBack) {
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    PageSession session(host);
    ASSERT_TRUE(session.Open());
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit4", "value").size(), 4u) << "today's year";

    const int region = IndexOf(session.page.body, "IWComboBox2", "France");
    ASSERT_GE(region, 0);
    session.Post("IWComboBox2=" + std::to_string(region) + "&__event=IWComboBox2");
    const int country = IndexOf(session.page.body, "IWComboBox3", "Ile-de-France");
    ASSERT_GE(country, 0) << session.page.body.substr(0, 2000);
    session.Post("IWComboBox3=" + std::to_string(country) + "&__event=IWComboBox3");
    const int town = IndexOf(session.page.body, "IWComboBox4", "Paris ");
    ASSERT_GE(town, 0);
    session.Post("IWEdit4=2006&IWComboBox1=6&IWEdit2=1&IWComboBox4=" + std::to_string(town) + "&__event=IWComboBox4");
    ASSERT_EQ(session.page.status, 200);
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit1", "value"), "48.5100");
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit6", "value"), "2.2100");
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit7", "value"), "2.0000") << "summer time in July 2006";

    session.Post("IWEdit3=3%3A30&IWComboBox8=1&__button=IWButton1");
    ASSERT_EQ(session.page.status, 200);
    const std::string gifAddress = AttributeOf(session.page.body, "IWImageFile1", "src");
    EXPECT_TRUE(std::regex_match(gifAddress, std::regex(R"(/exe/Temp/\d{1,2}_\d{1,2}_nat_ch_\d{1,4}\.gif)")))
        << gifAddress;
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), "Jul. 01, 2006 03:30 PM");
    EXPECT_NE(session.page.body.find("Speed (deg/day)"), std::string::npos);
    EXPECT_NE(session.page.body.find(">Aspects<"), std::string::npos);

    Reply gif = Http(host.port, "GET", gifAddress);
    ASSERT_EQ(gif.status, 200);
    EXPECT_EQ(gif.Header("content-type"), "image/gif");
    ASSERT_GT(gif.body.size(), 13u + 768u);
    EXPECT_EQ(gif.body.substr(0, 4), "GIF8");
    EXPECT_EQ(Little16(gif.body, 6), 600u);
    EXPECT_EQ(Little16(gif.body, 8), 600u);
    const unsigned packed = static_cast<unsigned char>(gif.body[10]);
    EXPECT_TRUE(packed & 0x80) << "a global colour table";
    EXPECT_EQ(2u << (packed & 7), 256u);
    const std::set<unsigned> levels = {0, 51, 102, 153, 204, 255};
    std::set<unsigned> colours;
    for (int i = 0; i < 216; ++i) {
        unsigned rgb = 0;
        for (int c = 0; c < 3; ++c) {
            const unsigned level = static_cast<unsigned char>(gif.body[13 + 3 * i + c]);
            EXPECT_TRUE(levels.count(level)) << "entry " << i << " level " << level;
            rgb = rgb * 256 + level;
        }
        colours.insert(rgb);
    }
    EXPECT_EQ(colours.size(), 216u) << "the 216-colour palette";

    const std::string start = TextOf(session.page.body, "IWRectangle1");
    session.Post("IWComboBox9=2&__button=IWButton2");
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), "Jul. 02, 2006 03:30 PM");
    const std::string jpegAddress = AttributeOf(session.page.body, "IWImageFile1", "src");
    EXPECT_TRUE(std::regex_match(jpegAddress, std::regex(R"(/exe/Temp/\d{1,2}_\d{1,2}_nat_ch_\d{1,4}\.jpg)")));
    Reply jpeg = Http(host.port, "GET", jpegAddress);
    ASSERT_EQ(jpeg.status, 200);
    EXPECT_EQ(jpeg.Header("content-type"), "image/jpeg");
    EXPECT_EQ(jpeg.body.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(JpegSize(jpeg.body), (std::pair<unsigned, unsigned>{600, 600}));

    session.Post("IWComboBox9=2&__button=IWButton2");
    session.Post("IWComboBox9=2&__button=IWButton2");
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), "Jul. 04, 2006 03:30 PM");
    for (int i = 0; i < 3; ++i) session.Post("IWComboBox9=2&__button=IWButton3");
    EXPECT_EQ(TextOf(session.page.body, "IWRectangle1"), start);
    EXPECT_EQ(AttributeOf(session.page.body, "IWEdit2", "value"), "1");

    EXPECT_EQ(host.Stop(), 0) << host.Log();
    std::ifstream lastName(host.state / "PictureName.ini");
    EXPECT_TRUE(lastName.good()) << "the last-picture-name file is written back at unload";
}

}  // namespace
}  // namespace natal::e2e
