/*
 * Applies a posted form in two passes: the first checks the values and stages them, the second
 * writes them to the controls, and then the handler of the control that caused the post may run.
 * Refusals all return before the second pass, so a bad post leaves the form as it was. An
 * exception from the handler becomes an alert on an accepted result, and the values already
 * applied are not rolled back.
 */
#include "framework/post_dispatch.h"

#include <exception>
#include <vector>

#include "framework/text_edge.h"

namespace natal::framework {
namespace {

// A list value: "-1" or a decimal index without sign or leading zero.
bool ParseIndex(const std::string& text, int& index) {
    if (text == "-1") {
        index = -1;
        return true;
    }
    // Six digits give at most 999999, so the sum below cannot overflow an int; "0" passes while
    // "07" is refused.
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return false;
    index = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + (c - '0');
    }
    return true;
}

// The first `count` characters of UTF-8 text (all of it when `count` is 0).
std::string FirstCharacters(const std::string& utf8, int count) {
    if (count <= 0) return utf8;
    int characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, and any other byte starts a character.
        // For "aéb" with count 2, characters start at bytes 0, 1 and 3; the third start finds the
        // count reached and cuts at 3, which keeps "aé" whole.
        const bool starts = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
        if (starts && characters++ == count) return utf8.substr(0, i);
    }
    return utf8;
}

// A checked value waiting to be applied; the field of its control's kind is used.
struct StagedValue {
    TIWControl* control;
    std::string text;
    int index = 0;
    bool checked = false;
};

PostResult Refuse(std::string why) {
    PostResult result;
    result.error = std::move(why);
    return result;
}

// The control that caused the post, or nothing with the reason.
TIWControl* FindEvent(const TIWAppForm& form, const FormData& data, std::string& error) {
    const std::string* event = data.Find("__event");
    const std::string* button = data.Find("__button");
    // The rendered page carries an empty "__event" field, which is sent with a button press too,
    // so an empty one has to count as no event.
    bool has_event = event && !event->empty();
    if (has_event && button) {
        error = "two events in one post";
        return nullptr;
    }
    if (!has_event && !button) {
        error = "no event in the post";
        return nullptr;
    }
    TIWControl* control = form.FindControl(has_event ? *event : *button);
    // ApplyPost calls the handler without testing it again, so a control without one must be
    // turned away here.
    if (!control || !control->Visible || !control->Handler()) {
        error = "the event names no control with a handler";
        return nullptr;
    }
    ControlKind kind = control->Kind();
    bool fits = has_event ? (kind == ControlKind::ComboBox || kind == ControlKind::CheckBox)
                          : kind == ControlKind::Button;
    if (!fits) {
        error = "the event does not fit its control";
        return nullptr;
    }
    return control;
}

}  // namespace

PostResult ApplyPost(TIWAppForm& form, const FormData& data) {
    std::string error;
    TIWControl* source = FindEvent(form, data, error);
    if (!source) return Refuse(error);

    // The control a list was left for, which takes the focus in the next copy.
    const TIWControl* next_focus = nullptr;
    if (const std::string* focus = data.Find("__focus"); focus && !focus->empty()) {
        for (const TIWControl* control : form.Controls())
            if (control->Visible && control->FocusId() == *focus) next_focus = control;
        if (!next_focus) return Refuse("the focus names no control on the page");
    }

    std::vector<StagedValue> staged;
    bool run_handler = true;
    for (TIWControl* control : form.Controls()) {
        if (!control->Visible) continue;
        const std::string* posted = data.Find(control->Name);
        switch (control->Kind()) {
            case ControlKind::Edit: {
                if (!posted) break;
                const auto* edit = static_cast<const TIWEdit*>(control);
                // Text over MaxLength is cut, not refused; the limit counts characters, and 0
                // means no limit.
                staged.push_back({control, edit->Utf8 ? FirstCharacters(*posted, edit->MaxLength)
                                                      : PostedText(*posted)});
                break;
            }
            case ControlKind::ComboBox: {
                if (!posted) break;
                auto* list = static_cast<TIWComboBox*>(control);
                int index;
                if (!ParseIndex(*posted, index)) return Refuse("a list value is not an index");
                // The range is checked against the list as it stands now: with three items 0 to 2
                // pass and 3 is refused, while -1 passes only if the list shows an empty choice.
                bool offered = index == -1 ? list->ShowsNoSelection()
                                           : index < static_cast<int>(list->Items.size());
                if (!offered) return Refuse("a list value is not one of its items");
                staged.push_back({control, {}, index});
                break;
            }
            case ControlKind::CheckBox: {
                if (posted && *posted != "on") return Refuse("a check box value is not \"on\"");
                if (control != source) break;
                // Browsers send nothing for an unticked box, so a missing field means unchecked.
                bool checked = posted != nullptr;
                // An unchanged box skips only the handler; the post is still accepted and the
                // staged edits and lists are applied.
                if (checked == static_cast<TIWCheckBox*>(control)->Checked)
                    run_handler = false;
                else
                    staged.push_back({control, {}, 0, checked});
                break;
            }
            default: break;
        }
    }

    // Nothing can be refused from here on, and all values are in place before the handler runs, so
    // it sees the complete post.
    for (StagedValue& item : staged) {
        switch (item.control->Kind()) {
            case ControlKind::Edit:
                static_cast<TIWEdit*>(item.control)->Text = std::move(item.text);
                break;
            case ControlKind::ComboBox:
                static_cast<TIWComboBox*>(item.control)->ItemIndex = item.index;
                break;
            case ControlKind::CheckBox:
                static_cast<TIWCheckBox*>(item.control)->Checked = item.checked;
                break;
            default: break;
        }
    }

    PostResult result;
    result.accepted = true;
    // This is set before the handler, which can therefore move the focus itself; a focus named by
    // the post still overrides it afterwards.
    form.ActiveControl = source;
    if (run_handler) {
        try {
            (*source->Handler())();
        } catch (const std::exception& failure) {
            result.alert = PageText(failure.what());
        } catch (...) {
            result.alert = "An unexpected failure occurred.";
        }
    }
    // Visibility is tested again because the handler may have hidden this control.
    if (next_focus && next_focus->Visible) form.ActiveControl = next_focus;
    return result;
}

}  // namespace natal::framework
