// The chart pictures over HTTP against the real web server: a stranger without
// a session who guesses picture names, blindly or near names shown to other
// visitors, is never served one, while whoever was sent an address can fetch
// it; a session keeps only its latest picture of each kind in the folder, and
// its pictures go when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host_process.h"

namespace natal::e2e {
namespace {

namespace fs = std::filesystem;

inline constexpr const char* Curl = "curl/7.88.1";
inline constexpr const char* PictureUrl = "/exe/Temp/";

std::string Found(const std::string& html, const std::regex& pattern) {
    std::smatch match;
    return std::regex_search(html, match, pattern) ? match[1].str() : std::string();
}

// A visitor's session, posting to the page copy it was last shown.
class Visitor {
public:
    explicit Visitor(unsigned port) : port_(port) {
        Reply redirect = Http(port_, "GET", Script);
        if (redirect.status == 303) page_ = Http(port_, "GET", redirect.Header("location"));
    }
    bool Opened() const { return page_.status == 200; }

    // Posts and returns the picture address the page then shows.
    std::string Press(const std::string& body) {
        page_ = Http(port_, "POST", Found(page_.body, std::regex("action=\"([^\"]*)\"")), body);
        return Found(page_.body, std::regex("<img [^>]*src=\"([^\"]*)\""));
    }
    std::string Calculate(int day) {
        return Press("IWEdit4=1980&IWComboBox1=2&IWEdit2=" + std::to_string(day) +
                     "&IWEdit3=9%3A30&IWEdit1=48.51&IWEdit6=2.21&IWEdit7=1.00&__button=IWButton1");
    }
    std::string Step(const char* button) {
        return Press(std::string("IWComboBox9=2&__button=") + button);
    }

private:
    unsigned port_;
    Reply page_;
};

std::string NameOf(const std::string& address) {
    return address.substr(std::string(PictureUrl).size());
}

// The parts of a shown picture name: "M_D_nat_ch_" number "_" token extension.
struct ShownName {
    std::string day, number, token, extension;
};

// (The token is empty in a name of the former form.)
ShownName Parse(const std::string& address) {
    std::smatch match;
    const std::string name = address.substr(std::string(PictureUrl).size());
    if (!std::regex_match(
            name, match,
            std::regex(R"(([0-9]+_[0-9]+_nat_ch_)([0-9]+)(?:_([0-9a-f]{32}))?(\..*))")))
        return ShownName{"0_0_nat_ch_", "0", "", ".gif"};
    return ShownName{match[1], match[2], match[3], match[4]};
}

// Names a stranger would try who saw `shown` (someone else's address, or the
// form of his own): the former form without a token, the neighbouring
// numbers, every token one digit off, the token cut, lengthened, in upper case
// or moved to the other kind of picture.
std::vector<std::string> NearNames(const ShownName& shown) {
    std::vector<std::string> names;
    const long number = std::stol(shown.number);
    auto with = [&](long n, const std::string& token, const std::string& extension) {
        names.push_back(shown.day + std::to_string(n) + token + extension);
    };
    with(number, "", shown.extension);
    for (long d = -20; d <= 20; ++d)
        if (d != 0 && number + d >= 0) {
            with(number + d, "", shown.extension);
            with(number + d, "_" + shown.token, shown.extension);
        }
    for (std::size_t at = 0; at < shown.token.size(); ++at) {
        std::string token = shown.token;
        token[at] = token[at] == '0' ? '1' : '0';
        with(number, "_" + token, shown.extension);
    }
    std::string upper = shown.token;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& token :
         {shown.token.substr(std::min<std::size_t>(1, shown.token.size())), shown.token + "0",
          upper, std::string(32, '0')})
        with(number, "_" + token, shown.extension);
    with(number, "_" + shown.token, shown.extension == ".gif" ? ".jpg" : ".gif");
    return names;
}

TEST(PicturesOverHttp, AStrangersGuessesAreNeverServed) {
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    // Three visitors, each with a chart and a step of it.
    std::vector<std::string> shown;
    for (int v = 0; v < 3; ++v) {
        Visitor visitor(host.port);
        ASSERT_TRUE(visitor.Opened());
        shown.push_back(visitor.Calculate(3 + v));
        shown.push_back(visitor.Step("IWButton2"));
    }
    for (const std::string& address : shown)
        EXPECT_EQ(Parse(address).token.size(), 32u) << address << " carries its token";

    // A stranger: no session, a command-line client's agent.
    int tries = 0, served = 0;
    auto guess = [&](const std::string& name) {
        ++tries;
        const Reply reply = Http(host.port, "GET", PictureUrl + name, {}, Curl);
        served += reply.status == 200;
        EXPECT_EQ(reply.status, 404) << name;
    };
    // Every name the day once had, of both kinds.
    const std::string day = Parse(shown[0]).day;
    for (int n = 0; n < 9000; ++n)
        for (const char* extension : {".gif", ".jpg"}) guess(day + std::to_string(n) + extension);
    for (const std::string& address : shown)
        for (const std::string& name : NearNames(Parse(address))) guess(name);
    // Another visitor's token with this picture's number and kind.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ShownName mine = Parse(shown[i]), other = Parse(shown[(i + 2) % shown.size()]);
        guess(mine.day + mine.number + "_" + other.token + mine.extension);
    }
    std::printf("a stranger's guesses: %d of %d served\n", served, tries);
    EXPECT_EQ(served, 0);

    // Whoever was sent an address fetches the picture, whatever its agent.
    for (const std::string& address : shown) {
        const Reply picture = Http(host.port, "GET", address, {}, Curl);
        EXPECT_EQ(picture.status, 200) << address;
        EXPECT_EQ(picture.Header("cache-control"), "no-store");
    }
    // The access log keeps no picture's whole name: whoever reads it cannot
    // fetch a chart.
    EXPECT_EQ(host.Stop(), 0);
    const std::string log = host.Log();
    EXPECT_NE(log.find(Parse(shown[0]).day), std::string::npos) << "pictures are logged";
    for (const std::string& address : shown)
        EXPECT_EQ(log.find(NameOf(address)), std::string::npos) << address;
}

std::set<std::string> FolderNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(PicturesOverHttp, ASessionKeepsOnlyItsLatestPictureOfEachKind) {
    HostProcess host;
    ASSERT_TRUE(host.Start()) << host.Log();
    Visitor visitor(host.port);
    ASSERT_TRUE(visitor.Opened());
    constexpr int Presses = 40;
    std::vector<std::string> earlier;
    std::string gif, jpeg;
    std::size_t most = 0;
    // Each press replaces the picture of its kind: the address shown before
    // it is one the visitor no longer sees.
    auto press = [&](std::string& latest, const std::string& address) {
        if (!latest.empty()) earlier.push_back(latest);
        latest = address;
        most = std::max(most, FolderNames(host.pictures).size());
    };
    for (int i = 0; i < Presses; ++i) {
        press(gif, visitor.Calculate(1 + i % 28));
        press(jpeg, visitor.Step("IWButton2"));
        press(jpeg, visitor.Step("IWButton3"));
    }
    EXPECT_EQ(FolderNames(host.pictures), (std::set<std::string>{NameOf(gif), NameOf(jpeg)}))
        << "after " << Presses << " Calculate! and " << 2 * Presses << " steps";
    EXPECT_EQ(most, 2u) << "never more than the latest of each kind";
    EXPECT_EQ(Http(host.port, "GET", gif).status, 200);
    EXPECT_EQ(Http(host.port, "GET", jpeg).status, 200);
    for (const std::string& address : earlier)
        EXPECT_EQ(Http(host.port, "GET", address).status, 404) << address;

    // A second visitor's pictures stand beside the first's; both go when the
    // sessions end (here with the server's stop, which ends every session).
    Visitor second(host.port);
    ASSERT_TRUE(second.Opened());
    const std::string other = second.Calculate(9);
    EXPECT_EQ(FolderNames(host.pictures).size(), 3u);
    EXPECT_EQ(Http(host.port, "GET", other).status, 200);
    EXPECT_EQ(host.Stop(), 0);
    EXPECT_TRUE(FolderNames(host.pictures).empty()) << "the sessions' pictures went with them";
}

}  // namespace
}  // namespace natal::e2e
