// Rendering of every control kind, read back through an HTML parser.

#include <gtest/gtest.h>

#include "html_doc.h"
#include "test_client.h"
#include "test_page.h"

namespace natal::framework::testing {
namespace {

// Runs an application with a single test page in memory and keeps a way into that page. Members
// are built in declaration order, which matters: the page factory uses hooks and page_, the
// application's clock uses clock, and client takes *app. GoogleTest makes a new fixture for each
// test, so no session carries over.
class Rendering : public ::testing::Test {
protected:
    PageHooks hooks;
    FakeClock clock;
    TestPage* page_ = nullptr;  // the session's page
    std::unique_ptr<Application> app = std::make_unique<Application>(
        std::make_unique<TestController>(),
        [this] {
            auto page = std::make_unique<TestPage>(hooks);
            // The address is noted before ownership passes to the caller. page_ therefore owns
            // nothing and names the page made last.
            page_ = page.get();
            return page;
        },
        ApplicationSettings{}, Clocks{[this] { return clock.Now(); }});
    TestClient client{*app};
    Response last;

    // The page of the session after `change` was made to it.
    HtmlDoc Render(const std::function<void(TestPage&)>& change = {}) {
        // Render returns a value, so it can only use EXPECT here; ASSERT needs a function that
        // returns void.
        Response first = client.Open();
        EXPECT_EQ(first.status, 200);
        if (change) {
            // The test reaches into the session's page between two requests.
            change(*page_);
        }
        Response response = client.Get();
        EXPECT_EQ(response.status, 200);
        // Kept for checks on headers and raw bytes, which the parsed document no longer shows.
        last = response;
        return HtmlDoc(response.body);
    }
};

TEST_F(Rendering, EveryVisibleControlIsPlacedByItsRule) {
    HtmlDoc doc = Render();
    ASSERT_TRUE(doc.Ok());
    std::string css = doc.One("//style");
    // The rules are compared as exact text up to the closing brace, so the order of the properties
    // counts. An added property fails the test too, and text-align is expected for Line but not
    // for the others.
    EXPECT_NE(css.find("#IWForm #Name{left:10px;top:20px;width:100px;height:21px;font-size:10pt;"
                       "font-weight:bold;font-style:normal;color:#000000}"),
              std::string::npos);
    EXPECT_NE(css.find("#IWForm #Caption{left:10px;top:50px;width:60px;height:16px;font-size:10pt;"
                       "font-weight:normal;font-style:normal;color:#0000FF}"),
              std::string::npos);
    EXPECT_NE(css.find("#IWForm #Link{left:370px;top:8px;width:153px;height:17px;font-size:10pt;"
                       "font-weight:bold;font-style:italic;color:#0000A0}"),
              std::string::npos);
    EXPECT_NE(css.find("#IWForm #Line{left:14px;top:221px;width:216px;height:23px;font-size:10pt;"
                       "font-weight:bold;font-style:normal;color:#FF0000;text-align:center}"),
              std::string::npos);
    EXPECT_NE(css.find("#IWForm #Table{"), std::string::npos);
    EXPECT_NE(css.find("#IWForm{width:750px;min-height:778px}"), std::string::npos);
}

TEST_F(Rendering, InvisibleControlsAreAbsent) {
    HtmlDoc doc = Render();
    EXPECT_EQ(doc.Count("//*[@id='Picture']"), 0u);
    // The style rule has to go along with the element.
    EXPECT_EQ(doc.One("//style").find("#Picture"), std::string::npos);
    // Shows the picture and hides a button in one change, so both directions are checked on the
    // same page.
    HtmlDoc shown = Render([](TestPage& page) {
        page.Picture.Visible = true;
        page.Picture.URL = "/exe/Temp/10_1_nat_ch_4711.gif";
        page.Picture.Width = 600;
        page.Picture.Height = 600;
        page.Go.Visible = false;
    });
    EXPECT_EQ(shown.One("//img[@id='Picture']/@src"), "/exe/Temp/10_1_nat_ch_4711.gif");
    EXPECT_EQ(shown.One("//img[@id='Picture']/@width"), "600");
    EXPECT_EQ(shown.One("//img[@id='Picture']/@height"), "600");
    EXPECT_EQ(shown.Count("//*[@id='Go']"), 0u);
}

TEST_F(Rendering, ListsOfferTheNoSelectionItemOnlyWhileNothingIsSelected) {
    HtmlDoc doc = Render();
    EXPECT_EQ(doc.All("//select[@id='Colour']/option"),
              (std::vector<std::string>{"-- No Selection --", "Red", "Green", "Blue"}));
    // The extra item has the value -1, so the real items keep their indexes from 0.
    EXPECT_EQ(doc.One("//select[@id='Colour']/option[@selected]/@value"), "-1");
    EXPECT_EQ(doc.One("//select[@id='Colour']/@data-event"), "change");
    EXPECT_EQ(doc.All("//select[@id='Size']/option"), (std::vector<std::string>{"Small", "Large"}));
    // Size starts with its second item selected, which is why it lists no extra item.
    EXPECT_EQ(doc.One("//select[@id='Size']/option[@selected]/@value"), "1");
    EXPECT_EQ(doc.Count("//select[@id='Size']/@data-event"), 0u);

    HtmlDoc later = Render([](TestPage& page) {
        page.Colour.ItemIndex = 2;
        // With this flag off, Size offers the extra item even though it listed none above.
        page.Size.RequireSelection = false;
    });
    EXPECT_EQ(later.All("//select[@id='Colour']/option/@value"),
              (std::vector<std::string>{"0", "1", "2"}));
    // Index 2 is the third item.
    EXPECT_EQ(later.One("//select[@id='Colour']/option[@selected]"), "Blue");
    EXPECT_EQ(later.All("//select[@id='Size']/option"),
              (std::vector<std::string>{"-- No Selection --", "Small", "Large"}));
}

TEST_F(Rendering, EachKindBecomesItsElement) {
    HtmlDoc doc = Render();
    EXPECT_EQ(doc.One("//input[@id='Name']/@type"), "text");
    EXPECT_EQ(doc.One("//input[@id='Name']/@name"), "Name");
    EXPECT_EQ(doc.One("//input[@id='Name']/@value"), "Ann");
    EXPECT_EQ(doc.One("//span[@id='Caption']"), "Label");
    EXPECT_EQ(doc.One("//button[@id='Go']"), "Go!");
    EXPECT_EQ(doc.One("//button[@id='Go']/@title"), "Go ahead");
    EXPECT_EQ(doc.One("//button[@id='Go']/@type"), "submit");
    // The buttons share the name "__button" and differ by value, so a post says "__button=Go" for
    // this one.
    EXPECT_EQ(doc.One("//button[@id='Go']/@name"), "__button");
    EXPECT_EQ(doc.One("//button[@id='Go']/@value"), "Go");
    EXPECT_EQ(doc.One("//button[@id='Idle']/@type"), "button");  // no handler, posts nothing
    // The double slash finds the rows whether or not a tbody stands between them and the table.
    EXPECT_EQ(doc.Count("//table[@id='Table']//tr"), 2u);
    EXPECT_EQ(doc.All("//table[@id='Table']//td"),
              (std::vector<std::string>{"Planet", "Position", "Sun", "12Ar34"}));
    // The check box is an input inside a span: the span carries the control's name as its id, the
    // input carries it as its field name.
    EXPECT_EQ(doc.One("//span[@id='Print']/input/@type"), "checkbox");
    EXPECT_EQ(doc.One("//span[@id='Print']/input/@name"), "Print");
    EXPECT_EQ(doc.Count("//span[@id='Print']/input/@checked"), 0u);
    EXPECT_EQ(doc.One("//span[@id='Print']/label"), "to Print");
    EXPECT_EQ(doc.One("//div[@id='Line']"), "....");
    EXPECT_EQ(doc.One("//a[@id='Link']/@href"), "https://example.org/");
    EXPECT_EQ(doc.One("//a[@id='Link']/@target"), "_blank");
    // The link opens a new window, and noopener keeps that page from reaching back through
    // window.opener.
    EXPECT_EQ(doc.One("//a[@id='Link']/@rel"), "noopener noreferrer");
    EXPECT_EQ(doc.One("//a[@id='Link']"), "Our site");
    // Enter in an edit submits nothing: a disabled default button comes first.
    EXPECT_EQ(doc.Count("//form/button[1][@disabled]"), 1u);
    EXPECT_EQ(doc.One("//form/input[@type='hidden']/@name"), "__event");
}

TEST_F(Rendering, GridsShowTheirCountsAndCheckBoxesTheirState) {
    HtmlDoc doc = Render([](TestPage& page) {
        page.Table.RowCount = 3;
        page.Table.ColumnCount = 1;
        // Cell takes the row first, counted from 0, so this is the third row. With one column
        // left, "Position" and "12Ar34" drop out of the table.
        page.Table.Cell(2, 0) = "Moon";
        page.Print.Checked = true;
    });
    EXPECT_EQ(doc.All("//table[@id='Table']//td"),
              (std::vector<std::string>{"Planet", "Sun", "Moon"}));
    EXPECT_EQ(doc.Count("//span[@id='Print']/input/@checked"), 1u);
}

TEST_F(Rendering, LinksOnlyToWebAddresses) {
    HtmlDoc doc = Render([](TestPage& page) { page.Link.URL = "javascript:alert(1)"; });
    // A click on such an address would run script in the page, so the href is left out.
    EXPECT_EQ(doc.Count("//a[@id='Link']/@href"), 0u);
}

TEST_F(Rendering, HostileTextsRoundTripAsText) {
    // The text holds what could end an element's text, a quoted attribute or a script block, plus
    // one byte beyond ASCII.
    const std::string hostile = "<b>&\"'</script>\xB0";  // code page 1251: 0xB0 is the degree sign
    // The markup characters come back unchanged after parsing, while the single byte 0xB0 has
    // become the two UTF-8 bytes C2 B0.
    const std::string shown = "<b>&\"'</script>\xC2\xB0";
    // The same text goes into attributes as well as element contents, since quotes matter in the
    // former and angle brackets in the latter.
    HtmlDoc doc = Render([&](TestPage& page) {
        page.Name.Text = hostile;
        page.Colour.Items = {hostile};
        page.Caption.Caption = hostile;
        page.Go.Hint = hostile;
        page.Table.Cell(1, 1) = hostile;
        page.Line.Text = hostile;
        page.Link.Text = hostile;
    });
    EXPECT_EQ(doc.One("//input[@id='Name']/@value"), shown);
    // The first option is the no-selection item, so the text is in the second.
    EXPECT_EQ(doc.One("//select[@id='Colour']/option[2]"), shown);
    EXPECT_EQ(doc.One("//span[@id='Caption']"), shown);
    EXPECT_EQ(doc.One("//button[@id='Go']/@title"), shown);
    // XPath counts from 1, so this is Cell(1, 1).
    EXPECT_EQ(doc.One("//table[@id='Table']//tr[2]/td[2]"), shown);
    EXPECT_EQ(doc.One("//div[@id='Line']"), shown);
    EXPECT_EQ(doc.One("//a[@id='Link']"), shown);
    EXPECT_EQ(doc.Count("//b"), 0u);
    // The raw bytes are searched too, as the parser reports no element for a "<b>" inside a script
    // or style block.
    EXPECT_EQ(last.body.find("<b>"), std::string::npos);
}

TEST_F(Rendering, PagesCarryTheSecurityHeadersWithAFreshNonce) {
    HtmlDoc doc = Render();
    EXPECT_EQ(last.Header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(last.Header("Cache-Control"), "no-store");
    EXPECT_EQ(last.Header("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(last.Header("X-Content-Type-Options"), "nosniff");
    // The browser runs the script and applies the style only if their nonce matches the one in the
    // policy header, so the three must agree within a response.
    std::string nonce = doc.One("//script/@nonce");
    ASSERT_EQ(nonce.size(), 32u);
    EXPECT_EQ(doc.One("//style/@nonce"), nonce);
    std::string policy = last.Header("Content-Security-Policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
    EXPECT_NE(policy.find("script-src 'nonce-" + nonce + "'"), std::string::npos);
    EXPECT_NE(policy.find("style-src 'nonce-" + nonce + "'"), std::string::npos);
    EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos);
    Response again = client.Get();
    EXPECT_EQ(HtmlDoc(again.body).One("//script/@nonce").size(), 32u);
    // A second page of the same session must not reuse the nonce.
    EXPECT_NE(HtmlDoc(again.body).One("//script/@nonce"), nonce);
    // No inline event attributes: the policy would block them.
    EXPECT_EQ(doc.Count("//@*[starts-with(name(), 'on')]"), 0u);
}

TEST_F(Rendering, LabelsNameTheirControlsAndFieldsCarryTheirNamesAndLengths) {
    HtmlDoc doc = Render([](TestPage& page) {
        // With a control to name, Caption is rendered as a label element instead of a span.
        page.Caption.FocusControl = &page.Colour;
        page.Size.AccessibleName = "Picture size";
        page.Name.MaxLength = 12;
        page.Picture.Visible = true;
        // The literal is split after the degree byte because 4 and 3 are hex digits: "\xB043"
        // would be read as one escape. The text also tests conversion from code page 1251 and a
        // double quote inside an attribute.
        page.Picture.AltText =
            "Oct. 01, 2006 09:00 AM, 40\xB0"
            "43'00\"N";
    });
    EXPECT_EQ(doc.One("//label[@id='Caption']/@for"), "Colour");
    EXPECT_EQ(doc.One("//label[@id='Caption']"), "Label");
    EXPECT_EQ(doc.One("//select[@id='Size']/@aria-label"), "Picture size");
    EXPECT_EQ(doc.One("//input[@id='Name']/@maxlength"), "12");
    EXPECT_EQ(doc.One("//img[@id='Picture']/@alt"),
              "Oct. 01, 2006 09:00 AM, 40\xC2\xB0"
              "43'00\"N");
    // The span already has the id Print, so the label points to the input by an id of its own.
    EXPECT_EQ(doc.One("//span[@id='Print']/label/@for"), "Print_input");

    // A label whose control is not on the page names nothing.
    HtmlDoc hidden = Render([](TestPage& page) {
        page.Caption.FocusControl = &page.Colour;
        // Visibility decides this, not the pointer, which is still set.
        page.Colour.Visible = false;
    });
    EXPECT_EQ(hidden.One("//span[@id='Caption']"), "Label");
    EXPECT_EQ(hidden.Count("//label[@id='Caption']"), 0u);
}

// The controls come in the order the eye reads them, so that the focus moves
// through them in that order: rows from the top, each from the left.
TEST_F(Rendering, ControlsComeInReadingOrder) {
    HtmlDoc doc = Render([](TestPage& page) {
        // Name covers 20 to 41 pixels from the top, so 28 still falls within that row. Caption
        // moved to 0 covers 0 to 16, and Link at 8 overlaps it.
        page.Size.Top = 28;    // within the first row, though lower than the rest
        page.Caption.Top = 0;  // a row above it all, with the link
    });
    // Direct children of the form are taken, so the input inside Print's span adds no entry of its
    // own.
    std::vector<std::string> ids = doc.All("//form/*[@id and not(@type='hidden')]/@id");
    EXPECT_EQ(ids, (std::vector<std::string>{"Caption", "Link", "Name", "Colour", "Size", "Go",
                                             "Fail", "Hold", "Idle", "Line", "Print", "Table"}));
}

TEST_F(Rendering, TheFormKnowsTheBodyLimitAndTheControlThatPosted) {
    // The fixture runs on default settings, so the limit on the page must equal the default. A
    // page that no control posted for has no data-focus.
    HtmlDoc first = Render();
    EXPECT_EQ(first.One("//form/@data-body-limit"),
              std::to_string(ApplicationSettings{}.body_limit));
    EXPECT_EQ(first.Count("//form/@data-focus"), 0u);
    HtmlDoc listed(client.Post("Colour=1&__event=Colour").body);
    EXPECT_EQ(listed.One("//form/@data-focus"), "Colour");
    // Focus goes to an element that can take it: for a check box that is the input, not the span
    // around it.
    HtmlDoc checked(client.Post("Print=on&__event=Print").body);
    EXPECT_EQ(checked.One("//form/@data-focus"), "Print_input");
    HtmlDoc pressed(client.Post("__button=Go").body);
    EXPECT_EQ(pressed.One("//form/@data-focus"), "Go");
}

// A list left with Tab names the control the focus went to: that control
// has the focus in the next copy, unless it is no longer shown; a name that
// is no shown control's is a bad post, and nothing is applied.
TEST_F(Rendering, TheFocusGoesWhereTheVisitorLeftAListFor) {
    Render();
    // The index posted for Colour differs from the one before it in each of these accepted posts:
    // 1, 2, 0, 1.
    HtmlDoc tabbed(client.Post("Colour=1&__event=Colour&__focus=Size").body);
    EXPECT_EQ(tabbed.One("//form/@data-focus"), "Size");
    HtmlDoc boxed(client.Post("Colour=2&__event=Colour&__focus=Print_input").body);
    EXPECT_EQ(boxed.One("//form/@data-focus"), "Print_input");
    // An empty __focus is accepted and leaves the focus on the list that posted.
    HtmlDoc stayed(client.Post("Colour=0&__event=Colour&__focus=").body);
    EXPECT_EQ(stayed.One("//form/@data-focus"), "Colour");
    // The handler hides Size while the post is being handled. The name was valid in the copy that
    // posted, so the post is accepted, and the focus falls back to Colour.
    page_->Colour.OnChange = [this] { page_->Size.Visible = false; };
    HtmlDoc hidden(client.Post("Colour=1&__event=Colour&__focus=Size").body);
    EXPECT_EQ(hidden.One("//form/@data-focus"), "Colour") << "the control was hidden meanwhile";
    // Picture is not visible, Nothing does not exist, Print is the span's name where Print_input
    // is wanted, and __event is the hidden field.
    for (const char* focus : {"Picture", "Nothing", "Print", "__event"}) {
        SCOPED_TRACE(focus);
        EXPECT_EQ(client.Post(std::string("Colour=2&__event=Colour&__focus=") + focus).status, 400);
        // The last accepted post left index 1, so the 2 in the refused body must not show up here.
        EXPECT_EQ(page_->Colour.ItemIndex, 1);
    }
}

// An edit that keeps what was typed holds it in any script, escaped on the
// page, cut to its length in characters; the others hold code page 1251.
TEST_F(Rendering, AnEditKeepsTheTypedTextInAnyScript) {
    Render([](TestPage& page) {
        page.Name.Utf8 = true;
        page.Name.MaxLength = 5;
    });
    // Six characters in 14 bytes: 3, 3, 1, 2, 4 and 1. The limit of five drops the final "!",
    // which leaves 13 bytes; a limit counted in bytes would cut far earlier.
    const std::string typed = "\xE5\xB1\xB1\xE7\x94\xB0&\xCE\xA3\xF0\x9F\x8C\x9F!";
    // The ampersand is sent as %26, because a bare one would begin another field.
    const Response posted =
        client.Post("Name=%E5%B1%B1%E7%94%B0%26%CE%A3%F0%9F%8C%9F%21&__button=Go");
    EXPECT_EQ(page_->Name.Text, typed.substr(0, typed.size() - 1)) << "five characters";
    HtmlDoc shown(posted.body);
    EXPECT_EQ(shown.One("//input[@id='Name']/@value"), page_->Name.Text);
    // The parser turns "&amp;" back into "&", so the escaping can be seen only in the raw body.
    EXPECT_NE(posted.body.find("value=\"\xE5\xB1\xB1\xE7\x94\xB0&amp;"), std::string::npos);
}

TEST_F(Rendering, PrintingLeavesOutButtonsListsAndTheCheckBox) {
    HtmlDoc doc = Render();
    const std::string css = doc.One("//style");
    const std::size_t print = css.find("@media print{");
    ASSERT_NE(print, std::string::npos);
    // The search starts at the print block, so the same rule placed before it would not count.
    EXPECT_NE(
        css.find("#IWForm select,#IWForm button,#IWForm .iwcheck{display:none!important}", print),
        std::string::npos);
    // The class ties the check box, with its label, to the print rule.
    EXPECT_EQ(doc.One("//span[@id='Print']/@class"), "iwcheck");
}

TEST_F(Rendering, TheFormPostsToItsOwnCopy) {
    HtmlDoc doc = Render();
    // The copy number is 2 once Render has opened the session and fetched the page again.
    EXPECT_EQ(doc.One("//form/@action"), std::string(kScript) + "/EXEC/2/" + client.SessionId());
    EXPECT_EQ(doc.One("//title"), "TestApp");
}

}  // namespace
}  // namespace natal::framework::testing
