#pragma once
// The page's controls. Texts are code page 1251, as the page's code keeps them;
// the framework converts them to UTF-8 when it renders. Each control renders at
// its Left, Top, Width and Height with its font and colour; an invisible control
// is not rendered at all (and so takes no posted value).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace natal::framework {

class TIWAppForm;

// A colour as the Windows canvas keeps it: 0x00BBGGRR.
using TColor = std::int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

// "#RRGGBB" for a TColor.
std::string CssColor(TColor color);

struct TIWFont {
    int Size = 10;  // points
    bool Bold = true;
    bool Italic = false;
    TColor Color = clBlack;
};

using TNotifyEvent = std::function<void()>;

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

enum class ControlKind { Edit, ComboBox, Label, Button, ImageFile, Grid, CheckBox, Rectangle, Url };

class TIWControl {
public:
    // Registers the control with its page, after the controls made before it.
    // The name holds letters, digits and "_" only and does not start with "__".
    TIWControl(TIWAppForm& owner, std::string name);
    virtual ~TIWControl() = default;
    TIWControl(const TIWControl&) = delete;
    TIWControl& operator=(const TIWControl&) = delete;

    const std::string Name;
    int Tag = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    TIWFont Font;
    std::string Hint;
    // The name a screen reader gives the control when no label names it.
    std::string AccessibleName;

    virtual ControlKind Kind() const = 0;
    // The handler a post of this control runs, or an empty one.
    virtual const TNotifyEvent* Handler() const { return nullptr; }

    // The control's element; its id is its Name.
    virtual void RenderElement(std::string& html) const = 0;
    // The id of the element that takes the focus (and that a label names).
    virtual std::string FocusId() const { return Name; }
    // Its style rule: box, font and whatever the kind adds.
    std::string CssRule() const;

protected:
    virtual void AddCss(std::string& /*css*/) const {}
};

// An edit box. Its text is code page 1251, or with Utf8 on the text as the
// visitor typed it in any script (UTF-8), cut to MaxLength characters.
class TIWEdit : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string Text;
    int MaxLength = 0;  // characters the visitor can type; 0: no limit
    bool Utf8 = false;

    ControlKind Kind() const override { return ControlKind::Edit; }
    void RenderElement(std::string& html) const override;
};

// A drop-down list. With RequireSelection on, the no-selection item is offered
// only while nothing is selected; with it off, always.
class TIWComboBox : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::vector<std::string> Items;
    int ItemIndex = -1;  // -1: nothing selected
    bool RequireSelection = true;
    std::string NoSelectionText = "-- No Selection --";
    TNotifyEvent OnChange;

    // The selected item's text, or "" when nothing (or no valid item) is selected.
    std::string Text() const;
    // True when the rendered list holds the no-selection item.
    bool ShowsNoSelection() const {
        return !RequireSelection || ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size());
    }

    ControlKind Kind() const override { return ControlKind::ComboBox; }
    const TNotifyEvent* Handler() const override { return OnChange ? &OnChange : nullptr; }
    void RenderElement(std::string& html) const override;
};

// A line of text; with a FocusControl it is that control's label.
class TIWLabel : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string Caption;
    const TIWControl* FocusControl = nullptr;

    ControlKind Kind() const override { return ControlKind::Label; }
    void RenderElement(std::string& html) const override;
};

// A push button; its Hint shows when the pointer rests on it.
class TIWButton : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string Caption;
    TNotifyEvent OnClick;

    ControlKind Kind() const override { return ControlKind::Button; }
    const TNotifyEvent* Handler() const override { return OnClick ? &OnClick : nullptr; }
    void RenderElement(std::string& html) const override;
};

// A picture shown from an address.
class TIWImageFile : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string URL;
    std::string AltText;  // what the picture shows, for those who cannot see it

    // Marks the picture for redrawing: the next page shows the file as it is now.
    void Invalidate() { ++redraws_; }
    int Redraws() const { return redraws_; }

    ControlKind Kind() const override { return ControlKind::ImageFile; }
    void RenderElement(std::string& html) const override;

private:
    int redraws_ = 0;
};

// A table of texts with lines around every cell, at least Width wide; its
// columns share the width by their texts, and it grows with its rows.
class TIWGrid : public TIWControl {
public:
    using TIWControl::TIWControl;
    int RowCount = 1;
    int ColumnCount = 1;

    // The text of a cell (row, column from 0); cells keep their text when the
    // counts change, and cells outside the counts are not shown.
    std::string& Cell(int row, int column) { return cells_[{row, column}]; }
    std::string CellText(int row, int column) const;
    void ClearCells() { cells_.clear(); }

    ControlKind Kind() const override { return ControlKind::Grid; }
    void RenderElement(std::string& html) const override;

private:
    std::map<std::pair<int, int>, std::string> cells_;
};

// A check box with its caption.
class TIWCheckBox : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string Caption;
    bool Checked = false;
    TNotifyEvent OnClick;

    ControlKind Kind() const override { return ControlKind::CheckBox; }
    const TNotifyEvent* Handler() const override { return OnClick ? &OnClick : nullptr; }
    void RenderElement(std::string& html) const override;
    std::string FocusId() const override { return Name + "_input"; }
};

// A box of text.
class TIWRectangle : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string Text;
    TAlignment Alignment = TAlignment::taLeftJustify;

    ControlKind Kind() const override { return ControlKind::Rectangle; }
    void RenderElement(std::string& html) const override;

protected:
    void AddCss(std::string& css) const override;
};

// A link that opens its address in a new window without toolbar, resizable,
// with scroll bars. Only http and https addresses become links.
class TIWURL : public TIWControl {
public:
    using TIWControl::TIWControl;
    std::string Text;
    std::string URL;

    ControlKind Kind() const override { return ControlKind::Url; }
    void RenderElement(std::string& html) const override;
};

}  // namespace natal::framework
