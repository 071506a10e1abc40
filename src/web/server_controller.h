#pragma once
// The application's server controller with the framework settings the page
// relies on, and the per-session data object.

#include <memory>

#include "framework/server_controller.h"

namespace natal {

// The session's data object: nothing of its own.
class TUserSession : public framework::TIWUserSessionBase {};

class TIWServerController : public framework::TIWServerControllerBase {
public:
    TIWServerController();

    // Every new session gets an empty TUserSession; the framework then creates
    // the application's main page (VMainForm stays empty).
    void IWServerControllerBaseNewSession(framework::TIWSessionSetup& ASession,
                                          std::unique_ptr<framework::TIWAppForm>& VMainForm);
};

}  // namespace natal
