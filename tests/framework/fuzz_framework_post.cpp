// Fuzzes the form parser, the router and the whole post protocol: the first
// line of the input is a path below the application, the rest a post body
// sent to the session's current copy and then to that path.

#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>

#include "framework/form_data.h"
#include "framework/router.h"
#include "test_page.h"

using namespace natal::framework;
using namespace natal::framework::testing;

namespace {

// GET requests get the form content type as well. The path must come without "/app", which goes
// into script_name.
Request Make(const std::string& method, const std::string& path, const std::string& body) {
    Request request;
    request.method = method;
    request.script_name = "/app";
    request.path_info = path;
    request.headers = {{"user-agent", "Mozilla/5.0 (X11; rv:128.0) Gecko/20100101 Firefox/128.0"},
                       {"content-type", "application/x-www-form-urlencoded"}};
    request.body = body;
    return request;
}

// Holds one application and the form path it last offered. The hooks and the clock are declared
// before app, so they are destroyed after it.
struct Fixture {
    PageHooks hooks;
    FakeClock clock;
    std::unique_ptr<Application> app;
    std::string action;
    Fixture() {
        hooks.released = true;  // the "Hold" button returns at once
        app = MakeTestApplication(hooks, clock);
        Response redirect = app->handle(Make("GET", "", ""));
        // The first four characters are "/app", which Make supplies again as script_name.
        std::string location = redirect.Header("Location").substr(4);
        Remember(app->handle(Make("GET", location, "")));
    }
    // Takes the path after "/app" from the form's action, so "/app/EXEC/2/x" would give
    // "/EXEC/2/x". A response without such a form leaves action as it was, and later posts keep
    // going to the last known copy.
    void Remember(const Response& response) {
        static const std::regex action_pattern("action=\"/app(/[^\"]*)\"");
        std::smatch match;
        if (std::regex_search(response.body, match, action_pattern)) action = match[1];
    }
};

}  // namespace

// The fixture is static, so session state carries over from one input to the next, and a failure
// may depend on inputs run before it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t newline = input.find('\n');
    std::string path = input.substr(0, newline);
    // Without a newline the whole input is the path and the body is empty.
    std::string body = newline == std::string::npos ? std::string() : input.substr(newline + 1);

    // A refused body is fine here, but an accepted one must have named fields that Find can
    // return.
    if (auto form = FormData::Parse(body)) {
        for (const FormField& field : form->Fields())
            if (field.name.empty() || form->Find(field.name) == nullptr) __builtin_trap();
    }
    Route route = RoutePath(path, "EXEC");
    // A session path built from the parsed route must parse back to the same copy.
    if (route.kind == Route::Kind::Session &&
        RoutePath(SessionPath("EXEC", route.copy, route.session_id), "EXEC").copy != route.copy)
        __builtin_trap();

    Response posted = fixture.app->handle(Make("POST", fixture.action, body));
    fixture.Remember(posted);
    // The fuzzed body may be applied or refused, but a post to the current copy must end in one of
    // these two statuses.
    if (posted.status != 200 && posted.status != 400) __builtin_trap();
    fixture.app->handle(Make("POST", path, body));
    // The post above may have moved the session on, so the page is fetched again to pick up its
    // present form path.
    fixture.Remember(
        fixture.app->handle(Make("GET", fixture.action.empty() ? path : fixture.action, "")));
    std::lock_guard lock(fixture.hooks.mutex);
    // The log lives as long as the fixture, so entries would pile up over a long run.
    fixture.hooks.log.clear();
    return 0;
}
