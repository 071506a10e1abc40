// The print layout behind "to Print": the inputs go, the name, the credit
// line and the link come, and everything else moves up by 170 pixels.
#include "web/main_form.h"

namespace natal {

void TformMain::IWCheckBox1Click() {
    const bool printing = IWCheckBox1.Checked;
    for (framework::TIWControl* control : Controls()) {
        if (control->Tag == InputTag)
            control->Visible = !printing;
        else if (control->Tag == PrintTag)
            control->Visible = printing;
        else
            control->Top += printing ? -PrintShift : PrintShift;
    }
}

}  // namespace natal
