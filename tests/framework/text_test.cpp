/*
 * Pins down the text rules of the framework with tables of accepted and refused input: escaping
 * for HTML and scripts, UTF-8 validation, conversion between code page and UTF-8, CSS colours,
 * control names, browser agents and picture file names. The tests call the functions directly and
 * share no state. Most refused entries differ from a good one in a single point, so a failure
 * shows which rule gave way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app_form.h"
#include "framework/browser.h"
#include "framework/controls.h"
#include "framework/html_escape.h"
#include "framework/picture_files.h"
#include "framework/text_edge.h"

namespace natal::framework {
namespace {

TEST(Escaping, HtmlEscapesEveryMarkupCharacter) {
    EXPECT_EQ(EscapeHtml("<a href=\"x\">&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
}

TEST(Escaping, ScriptStringsCannotCloseTheScript) {
    EXPECT_EQ(JsonString("</script><b>\"\\&\n\x01"),
              "\"\\u003c/script\\u003e\\u003cb\\u003e\\\"\\\\\\u0026\\n\\u0001\"");
    // Both are line separators that older JavaScript did not allow inside string literals. The
    // source literal is split because "\xA8b" would be read as one longer hex escape.
    EXPECT_EQ(JsonString("a\xE2\x80\xA8"
                         "b\xE2\x80\xA9"),
              "\"a\\u2028b\\u2029\"");
    // Other text outside ASCII passes through as UTF-8 bytes.
    EXPECT_EQ(JsonString("\xC2\xB0"), "\"\xC2\xB0\"");
}

TEST(Utf8, ValidationTable) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The refused rows are, in order: overlong forms of two and three bytes, a surrogate, a value
    // above U+10FFFF, a lone continuation byte, a lead byte with nothing after it, and a byte that
    // UTF-8 does not use.
    for (Case c :
         {Case{"", true}, Case{"abc", true}, Case{"\xC2\xB0", true}, Case{"\xE2\x82\xAC", true},
          Case{"\xF0\x9F\x98\x80", true}, Case{"\xC0\x80", false}, Case{"\xE0\x80\x80", false},
          Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false}, Case{"\x80", false},
          Case{"\xC2", false}, Case{"\xFE", false}})
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(TextEdge, CodePageTextBecomesUtf8AndBack) {
    // The single byte B0 is the degree sign, U+00B0, which takes the two bytes C2 B0 in UTF-8.
    EXPECT_EQ(PageText("12\xB0"), "12\xC2\xB0");
    EXPECT_EQ(PostedText("12\xC2\xB0"), "12\xB0");
    EXPECT_EQ(PostedText("\xE2\x82\xAC\xE4\xB8\xAD"), "\x88?");  // euro sign is 0x88; no Chinese
}

TEST(Colours, AreWrittenAsCssFromWindowsOrder) {
    EXPECT_EQ(CssColor(clRed), "#FF0000");
    EXPECT_EQ(CssColor(clBlue), "#0000FF");
    // 10485760 is 0xA00000. Windows order keeps blue in the high byte and red in the low one, so
    // A0 ends up last.
    EXPECT_EQ(CssColor(10485760), "#0000A0");
    EXPECT_EQ(CssColor(0x123456), "#563412");
}

TEST(Controls, NeedNamesThatAreSafeAsIdsFieldsAndSelectors) {
    TIWAppForm form;
    TIWEdit good(form, "IWEdit_1");
    EXPECT_EQ(form.FindControl("IWEdit_1"), &good);
    for (const char* name : {"", "a b", "x\"", "</style>", "__event", "a-b", "a.b"})
        EXPECT_THROW(TIWEdit(form, name), std::invalid_argument) << name;
    // A refused name must leave nothing registered in the form, so good is still the sole control.
    EXPECT_EQ(form.Controls().size(), 1u);
}

TEST(Browsers, InternetExplorerAndTheGeckoFamilyAreAccepted) {
    std::set<TBrowser> both{TBrowser::brIE, TBrowser::brNetscape6};
    struct Case {
        const char* agent;
        bool accepted;
    };
    // The Chrome agent passes with these two values, while the Netscape 4.79 one does not,
    // although both begin with "Mozilla/". The Trident agent has no "MSIE" in it and is accepted
    // all the same.
    for (Case c :
         {Case{"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", true},
          Case{"Mozilla/5.0 (Windows NT 10.0; Trident/7.0; rv:11.0) like Gecko", true},
          Case{"Mozilla/5.0 (Windows; U; Windows NT 5.0; en-US; rv:0.9.4) Gecko/20011128 "
               "Netscape6/6.2.1",
               true},
          Case{"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/126.0 Safari/537.36",
               true},
          Case{"Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0", true},
          Case{"Mozilla/4.79 [en] (X11; U; Linux 2.4 i686)", false}, Case{"curl/7.88.1", false},
          Case{"", false}})
        EXPECT_EQ(IsSupportedBrowser(c.agent, both), c.accepted) << c.agent;
    // An agent accepted above is refused once brIE is missing from the set, so the caller's set
    // decides.
    EXPECT_FALSE(IsSupportedBrowser("Mozilla/4.0 (compatible; MSIE 6.0)", {TBrowser::brNetscape6}));
}

// A picture name is served only with its whole token: names of the former form
// (no token) and every near miss of a real name are not picture names.
TEST(PictureNames, FollowThePattern) {
    const std::string token = "0123456789abcdef0123456789abcdef";
    // The last name carries the largest unsigned 64-bit number, at twenty digits.
    for (const std::string& name :
         {"10_1_nat_ch_4711_" + token + ".gif", "1_31_nat_ch_0_" + token + ".jpg",
          "12_12_nat_ch_18446744073709551615_" + token + ".gif"})
        EXPECT_TRUE(IsPictureName(name)) << name;
    // The vector type is spelled out because the list mixes literals and strings, from which no
    // element type could be deduced. The number with one more digit than the 64-bit maximum is
    // refused.
    for (const std::string& name : std::vector<std::string>{
             "", "10_1_nat_ch_4711.gif", "1_31_nat_ch_0.jpg", "10_1_nat_ch_4711_.gif",
             "10_1_nat_ch_4711_" + token.substr(1) + ".gif", "10_1_nat_ch_4711_" + token + "0.gif",
             "10_1_nat_ch_4711_0123456789ABCDEF0123456789abcdef.gif",
             "10_1_nat_ch_4711_0123456789abcdeg0123456789abcdef.gif",
             "10_1_nat_ch_4711" + token + ".gif", "10_1_nat_ch__" + token + ".gif",
             "10_1_nat_ch_184467440737095516150_" + token + ".gif",
             "100_1_nat_ch_1_" + token + ".gif", "1_1_nat_ch_1_" + token + ".png",
             "1_1_nat_ch_1_" + token + ".gif/", "../1_1_nat_ch_1_" + token + ".gif",
             "1_1_nat_ch_1_" + token + ".gif.bak", "a_1_nat_ch_1_" + token + ".gif",
             "1_1_nat_ch_1_" + token + ".GIF"})
        EXPECT_FALSE(IsPictureName(name)) << name;
    // The former form takes up to four digits here: 8999 passes and 12345 below does not. A name
    // with a token is refused too, so none of these names fits both forms.
    for (const char* name : {"10_1_nat_ch_4711.gif", "1_31_nat_ch_0.jpg", "12_12_nat_ch_8999.gif"})
        EXPECT_TRUE(IsFormerPictureName(name)) << name;
    for (const std::string& name :
         std::vector<std::string>{"1_1_nat_ch_12345.gif", "1_1_nat_ch_.gif", "1_1_nat_ch_1.png",
                                  "1_1_nat_ch_1_" + token + ".gif"})
        EXPECT_FALSE(IsFormerPictureName(name)) << name;
}

}  // namespace
}  // namespace natal::framework
