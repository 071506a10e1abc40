#pragma once
// The application's settings and its new-session event. A page library derives
// its controller from this class and sets the values it relies on.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "framework/app_form.h"

namespace natal::framework {

enum class TSessionTrackingMethod { tmURL };
enum class TExceptionDisplayMode { smAlert };
enum class TBrowser { brIE, brNetscape6 };
enum class TComInitialization { ciNone };
enum class TDestinationDevice { ddWeb };

// The per-session data object; the framework frees it with the session.
class TIWUserSessionBase {
public:
    virtual ~TIWUserSessionBase() = default;
};

// What the new-session event may set up for a session.
struct TIWSessionSetup {
    std::unique_ptr<TIWUserSessionBase> Data;
};

class TIWServerControllerBase {
public:
    virtual ~TIWServerControllerBase() = default;

    std::string AppName = "IWApp";
    std::string Description;
    TSessionTrackingMethod SessionTrackingMethod = TSessionTrackingMethod::tmURL;
    std::string ExecCmd = "EXEC";  // first path segment inside a session
    int SessionTimeout = 10;       // minutes idle before a session is freed
    TExceptionDisplayMode ExceptionDisplayMode = TExceptionDisplayMode::smAlert;
    bool ShowResyncWarning = true;  // a stale post shows the warning (it is never applied)
    std::set<TBrowser> SupportedBrowsers{TBrowser::brIE, TBrowser::brNetscape6};
    bool HistoryEnabled = false;  // the back button is not tracked
    TComInitialization ComInitialization = TComInitialization::ciNone;
    TDestinationDevice DestinationDevice = TDestinationDevice::ddWeb;
    bool RestrictIPs = false;  // true: a session answers only its first client address
    int Port = 0;              // no listener of its own: the web server serves
    int SSLPort = 0;

    // Called for every new session before its page is created. It may give the
    // session a data object and may create the page itself (VMainForm); left
    // empty, the framework creates the application's main page class.
    std::function<void(TIWSessionSetup& ASession, std::unique_ptr<TIWAppForm>& VMainForm)>
        OnNewSession;
};

}  // namespace natal::framework
