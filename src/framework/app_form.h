#pragma once
// The base of a page: its controls in their order, its size and its creation
// and destruction events. The framework creates one page per session, runs
// OnCreate, keeps the page across the session's posts and runs OnDestroy when
// the session ends.

#include <string>
#include <string_view>
#include <vector>

#include "framework/controls.h"

namespace natal::framework {

class TIWAppForm {
public:
    TIWAppForm() = default;
    virtual ~TIWAppForm() = default;
    TIWAppForm(const TIWAppForm&) = delete;
    TIWAppForm& operator=(const TIWAppForm&) = delete;

    int Width = 750;
    int Height = 778;
    std::string Title;  // "" = the application's name
    // The control that has the focus when the page is shown: the one whose
    // post made this copy, or the one the visitor was moving to when leaving
    // a list made the post, so that a keyboard user goes on from there.
    const TIWControl* ActiveControl = nullptr;
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

    const std::vector<TIWControl*>& Controls() const { return controls_; }
    TIWControl* FindControl(std::string_view name) const;

private:
    friend class TIWControl;
    void AddControl(TIWControl* control) { controls_.push_back(control); }

    std::vector<TIWControl*> controls_;
};

}  // namespace natal::framework
