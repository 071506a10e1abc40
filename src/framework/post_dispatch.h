#pragma once
// A post of a page copy: every posted value is checked before anything is
// applied; then the values go to the controls in their order, then the one
// handler of the control that caused the post runs.
//
// The event is the hidden field "__event" (a list or check box, set by the
// page's script) or "__button" (the pressed button); exactly one, naming a
// rendered control with a handler. Only rendered (visible) controls take
// values; fields of other names are ignored. A check box takes its posted
// state only when it is the event and the state really changes; only then does
// its handler run. The hidden field "__focus", when not empty, names the
// focus id of a rendered control: the one the visitor left a list for, which
// then takes the focus in the next copy (while it is still shown) in place of
// the control that caused the post.

#include <optional>
#include <string>

#include "framework/app_form.h"
#include "framework/form_data.h"

namespace natal::framework {

struct PostResult {
    bool accepted = false;             // false: bad post, nothing applied
    std::string error;                 // why it was refused
    std::optional<std::string> alert;  // UTF-8 message of a handler's failure
};

PostResult ApplyPost(TIWAppForm& form, const FormData& data);

}  // namespace natal::framework
