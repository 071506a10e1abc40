// The page's angle fields: a packed value without sign in an edit, and its
// sign in a list whose item 1 ("S" or "W") means negative.
#include <cmath>
#include <cstdio>

#include "foundations/string_helpers.h"
#include "web/main_form.h"

namespace natal {

double ReadAngleEdit(const TIWEdit& Edit, const TIWComboBox& Hemisphere) {
    const std::string text = ReplaceFirst(":", ".", RemoveChar(Edit.Text, ' '));
    double value = 0.0;
    StrToRealDef(text, value, 0.0);
    return Hemisphere.ItemIndex == 1 ? -value : value;
}

void WriteAngleEdit(TIWEdit& Edit, TIWComboBox& Hemisphere, double Value) {
    // "%8.4f" with a point whatever the locale: RealToShortStr always writes one.
    const std::string text =
        RemoveChar(ReplaceFirst(",", ".", RealToShortStr(std::fabs(Value), 8, 4)), ' ');
    Edit.Text = text;
    Hemisphere.ItemIndex = Value > 0 ? 0 : 1;
}

}  // namespace natal
