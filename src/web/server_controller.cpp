/*
 * Fills in the framework's settings when the controller is built and hooks the new-session event,
 * through which a session receives its own TUserSession.
 */
#include "web/server_controller.h"

namespace natal {

using namespace framework;

TIWServerController::TIWServerController() {
    AppName = "MyIWApp";
    Description = "My Intraweb Application";
    SessionTrackingMethod = TSessionTrackingMethod::tmURL;
    ExecCmd = "EXEC";
    SessionTimeout = 10;
    ExceptionDisplayMode = TExceptionDisplayMode::smAlert;
    ShowResyncWarning = true;
    SupportedBrowsers = {TBrowser::brIE, TBrowser::brNetscape6};
    HistoryEnabled = false;
    ComInitialization = TComInitialization::ciNone;
    DestinationDevice = TDestinationDevice::ddWeb;
    RestrictIPs = false;
    Port = 0;
    SSLPort = 0;
    // The handler captures this, so the controller must stay at its address for as long as the
    // event can fire.
    OnNewSession = [this](TIWSessionSetup& ASession, std::unique_ptr<TIWAppForm>& VMainForm) {
        IWServerControllerBaseNewSession(ASession, VMainForm);
    };
}

void TIWServerController::IWServerControllerBaseNewSession(
    TIWSessionSetup& ASession, std::unique_ptr<TIWAppForm>& /*VMainForm*/) {
    ASession.Data = std::make_unique<TUserSession>();
}

}  // namespace natal
