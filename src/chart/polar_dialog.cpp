// The polar house-system dialog: the choice it offers and what OK changes.

#include "chart/polar_dialog.h"

#include "foundations/form_messages.h"
#include "foundations/settings.h"

namespace natal {

std::function<int(TDD_AfterPolar&)> ShowPolarDialog = [](TDD_AfterPolar&) { return mrCancel; };

namespace {

// The systems the dialog offers, in list order: every one that is not a
// quadrant system, but for "WHOLE HOUSE".
constexpr THouseSystem FirstOffered = hsEqualAsc;
constexpr THouseSystem LastOffered = hsMorinus;

}  // namespace

void AskPolarHouseSystem() {
    TDD_AfterPolar DD_AfterPolar;
    for (int s = FirstOffered; s <= LastOffered; ++s)
        DD_AfterPolar.ListBox1.push_back(HouseSystemNames[s]);
    DD_AfterPolar.ItemIndex = hsTwelveEP - FirstOffered;  // "1 DAY - 12 EP"
    DD_AfterPolar.FormShow();
    const int result = ShowPolarDialog ? ShowPolarDialog(DD_AfterPolar) : mrCancel;
    if (result != mrOk) return;
    if (DD_AfterPolar.ItemIndex >= 0 &&
        DD_AfterPolar.ItemIndex < static_cast<int>(DD_AfterPolar.ListBox1.size())) {
        HouseSystem = static_cast<THouseSystem>(DD_AfterPolar.ItemIndex + FirstOffered);
    }
    BroadcastToForms(2193, 0, 0);
}

}  // namespace natal
