/*
 * Writes the page's controls as HTML elements and CSS rules. A control checks its name and joins
 * its page on construction; later RenderElement appends its element to the page's text and CssRule
 * places and styles it through the same name. Most elements start with OpenTag, which leaves the
 * tag open for further attributes. Texts pass through Html, which converts them from the code page
 * and escapes them, so they can stand in content and in quoted attributes.
 */
#include "framework/controls.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "framework/app_form.h"
#include "framework/html_escape.h"
#include "framework/text_edge.h"

namespace natal::framework {
namespace {

// A control's text (code page 1251) ready for HTML content or a quoted attribute.
std::string Html(std::string_view cp1251) { return EscapeHtml(PageText(cp1251)); }

std::string Px(int value) { return std::to_string(value) + "px"; }

// The caller adds its own attributes and must write the closing ">".
void OpenTag(std::string& html, const char* tag, const TIWControl& control) {
    html += '<';
    html += tag;
    html += " id=\"" + Html(control.Name) + '"';
    if (!control.Hint.empty()) html += " title=\"" + Html(control.Hint) + '"';
    if (!control.AccessibleName.empty())
        html += " aria-label=\"" + Html(control.AccessibleName) + '"';
}

bool IsWebAddress(std::string_view url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

// The lowest byte is red and the third is blue: 0xFF8000 gives "#0080FF". A fourth byte is
// ignored, and the text with its final zero fills the 8 bytes exactly.
std::string CssColor(TColor color) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return buffer;
}

// Throws before AddControl, so a page never holds a pointer to a control that failed its name
// check. Names starting with "__" are refused, which keeps them apart from the form's own fields
// such as "__button".
TIWControl::TIWControl(TIWAppForm& owner, std::string name) : Name(std::move(name)) {
    // The name is the element's id, its form field and its style selector.
    bool usable = !Name.empty() && Name.rfind("__", 0) != 0 &&
                  std::all_of(Name.begin(), Name.end(), [](char c) {
                      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_';
                  });
    if (!usable)
        throw std::invalid_argument("A control needs a name of letters, digits and \"_\": " + Name);
    owner.AddControl(this);
}

std::string TIWControl::CssRule() const {
    // Two ids, so that the rule wins over the form's rules for inputs.
    std::string css =
        "#IWForm #" + Name + "{left:" + Px(Left) + ";top:" + Px(Top) + ";width:" + Px(Width) +
        ";height:" + Px(Height) + ";font-size:" + std::to_string(Font.Size) +
        "pt;font-weight:" + (Font.Bold ? "bold" : "normal") +
        ";font-style:" + (Font.Italic ? "italic" : "normal") + ";color:" + CssColor(Font.Color);
    // The rule so far ends without a semicolon, so whatever AddCss appends must begin with one.
    AddCss(css);
    css += '}';
    return css;
}

void TIWEdit::RenderElement(std::string& html) const {
    OpenTag(html, "input", *this);
    // Text already in UTF-8 is just escaped; a conversion from the code page would garble it.
    html += " type=\"text\" name=\"" + Html(Name) + "\" value=\"" +
            (Utf8 ? EscapeHtml(Text) : Html(Text)) + '"';
    if (MaxLength > 0) html += " maxlength=\"" + std::to_string(MaxLength) + '"';
    html += '>';
}

// An index outside the list, -1 included, gives an empty text.
std::string TIWComboBox::Text() const {
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size())) return {};
    return Items[static_cast<std::size_t>(ItemIndex)];
}

void TIWComboBox::RenderElement(std::string& html) const {
    OpenTag(html, "select", *this);
    html += " name=\"" + Html(Name) + '"';
    if (OnChange) html += " data-event=\"change\"";
    html += '>';
    bool nothing_selected = ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size());
    if (ShowsNoSelection())
        html += std::string("<option value=\"-1\"") + (nothing_selected ? " selected" : "") + ">" +
                Html(NoSelectionText) + "</option>";
    // The value is the item's index rather than its text, so items with equal texts stay distinct.
    for (std::size_t i = 0; i < Items.size(); ++i)
        html += "<option value=\"" + std::to_string(i) + '"' +
                (static_cast<int>(i) == ItemIndex ? " selected" : "") + ">" + Html(Items[i]) +
                "</option>";
    html += "</select>";
}

// Without a visible control to point to, the caption becomes a plain span.
void TIWLabel::RenderElement(std::string& html) const {
    // A label names its control only while the control is on the page.
    if (FocusControl && FocusControl->Visible) {
        OpenTag(html, "label", *this);
        html += " for=\"" + Html(FocusControl->FocusId()) + "\">" + Html(Caption) + "</label>";
        return;
    }
    OpenTag(html, "span", *this);
    html += '>' + Html(Caption) + "</span>";
}

void TIWButton::RenderElement(std::string& html) const {
    OpenTag(html, "button", *this);
    // A button without a handler posts nothing.
    if (OnClick)
        html += " type=\"submit\" name=\"__button\" value=\"" + Html(Name) + '"';
    else
        html += " type=\"button\"";
    html += '>' + Html(Caption) + "</button>";
}

void TIWImageFile::RenderElement(std::string& html) const {
    OpenTag(html, "img", *this);
    html += " src=\"" + Html(URL) + "\" width=\"" + std::to_string(Width) + "\" height=\"" +
            std::to_string(Height) + "\" alt=\"" + Html(AltText) + "\">";
}

// Cells that were never set are not in the map and read as empty; find adds no entry for them.
std::string TIWGrid::CellText(int row, int column) const {
    auto found = cells_.find({row, column});
    return found == cells_.end() ? std::string() : found->second;
}

void TIWGrid::RenderElement(std::string& html) const {
    OpenTag(html, "table", *this);
    html += " class=\"iwgrid\">";
    for (int row = 0; row < RowCount; ++row) {
        html += "<tr>";
        for (int column = 0; column < ColumnCount; ++column)
            html += "<td>" + Html(CellText(row, column)) + "</td>";
        html += "</tr>";
    }
    html += "</table>";
}

// The outer span carries the control's name as its id, so CssRule places box and caption together.
// The input needs an id of its own, Name with "_input", which the label points to, while its field
// name stays Name.
void TIWCheckBox::RenderElement(std::string& html) const {
    OpenTag(html, "span", *this);
    html += " class=\"iwcheck\"><input type=\"checkbox\" id=\"" + Html(Name) + "_input\" name=\"" +
            Html(Name) + "\" value=\"on\"";
    if (OnClick) html += " data-event=\"click\"";
    if (Checked) html += " checked";
    html += "><label for=\"" + Html(Name) + "_input\">" + Html(Caption) + "</label></span>";
}

void TIWRectangle::RenderElement(std::string& html) const {
    OpenTag(html, "div", *this);
    html += '>' + Html(Text) + "</div>";
}

void TIWRectangle::AddCss(std::string& css) const {
    // Any alignment other than centre and right is written as left.
    css += Alignment == TAlignment::taCenter         ? ";text-align:center"
           : Alignment == TAlignment::taRightJustify ? ";text-align:right"
                                                     : ";text-align:left";
}

void TIWURL::RenderElement(std::string& html) const {
    OpenTag(html, "a", *this);
    // For any other address the element stays without href, so the text shows but leads nowhere.
    // With "noopener" the opened page gets no handle on this one.
    if (IsWebAddress(URL))
        html += " href=\"" + Html(URL) +
                "\" target=\"_blank\" rel=\"noopener noreferrer\" data-popup=\"1\"";
    html += '>' + Html(Text) + "</a>";
}

}  // namespace natal::framework
