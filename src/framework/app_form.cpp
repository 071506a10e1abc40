/*
 * Looks up a page's control by exact name, in order of creation; null when none matches.
 */
#include "framework/app_form.h"

namespace natal::framework {

TIWControl* TIWAppForm::FindControl(std::string_view name) const {
    for (TIWControl* control : controls_)
        if (control->Name == name) return control;
    return nullptr;
}

}  // namespace natal::framework
