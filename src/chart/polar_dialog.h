#pragma once
// The polar house-system dialog of a desktop host. The web system never shows
// it (the polar case takes the fallback without asking); a host that wants a
// dialog replaces ShowPolarDialog.

#include <functional>
#include <string>
#include <vector>

namespace natal {

constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// A button of the dialog with the modal result it gives.
struct TDialogButton {
    std::string Kind;
    int ModalResult;
};

// The dialog form "DD_AfterPolar" as data: what a desktop host would show,
// 255 x 246 pixels at the screen centre in "MS Sans Serif": the text on top,
// the list filling the client area, the two buttons on a panel below.
struct TDD_AfterPolar {
    std::string Caption = "House System";
    std::string FontName = "MS Sans Serif";
    int Width = 255, Height = 246;
    std::string Label1 =
        "For high latitudes (near the Polar circle) we recommend to use one of these house system "
        ":";
    std::vector<std::string> ListBox1;
    int ItemIndex = -1;                 // selected item of ListBox1, -1 for none
    TDialogButton BitBtn1{"OK", mrOk};  // on Panel1
    TDialogButton BitBtn2{"Cancel", mrCancel};

    // The form's OnShow handler: does nothing.
    void FormShow() {}
};

// Shows the dialog modally and returns its modal result (mrOk or mrCancel).
// The built-in hook answers mrCancel without showing anything.
extern std::function<int(TDD_AfterPolar&)> ShowPolarDialog;

// Offers the non-quadrant systems; on OK with an item chosen, HouseSystem
// becomes that system for every later calculation.
void AskPolarHouseSystem();

}  // namespace natal
