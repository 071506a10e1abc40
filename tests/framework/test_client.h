/*
 * Builds requests and passes them straight to Application::handle, with no socket between. A
 * TestClient begins with Open, which follows the redirect and stores the session path; after that,
 * Get and Post reuse what earlier responses gave. Responses to Get and Post go through Remember,
 * which picks the next post address out of the page, so a test walks from copy to copy without
 * building addresses itself.
 */
#pragma once
// Drives an Application in process the way a browser would.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "framework/application.h"

namespace natal::framework::testing {

inline constexpr const char* kFirefox =
    "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";
inline constexpr const char* kScript = "/app";

inline Request MakeRequest(std::string method, std::string path_info, std::string body = {},
                           std::string content_type = "application/x-www-form-urlencoded") {
    Request request;
    request.method = std::move(method);
    request.script_name = kScript;
    request.path_info = std::move(path_info);
    request.remote_addr = "127.0.0.1";
    request.headers.emplace_back("user-agent", kFirefox);
    // A POST carries the content type even with an empty body.
    if (!body.empty() || request.method == "POST")
        request.headers.emplace_back("content-type", content_type);
    request.body = std::move(body);
    return request;
}

// The address a rendered page posts to, below the script path.
inline std::string ActionOf(const std::string& html) {
    std::smatch match;
    if (!std::regex_search(html, match, std::regex("action=\"/app(/[^\"]*)\""))) return {};
    return match[1];
}

struct TestClient {
    // Held by reference, so the application must outlive the client.
    Application& app;
    std::string session_path;           // "/EXEC/0/<id>" as the redirect gave it
    std::string action;                 // the current copy's post address
    std::string address = "127.0.0.1";  // the client's address

    explicit TestClient(Application& application) : app(application) {}

    // Opens a session: the bare address, then the session's page.
    Response Open() {
        Response redirect = app.handle(From(MakeRequest("GET", "")));
        EXPECT_EQ(redirect.status, 303);
        std::string location = redirect.Header("Location");
        EXPECT_EQ(location.rfind(kScript, 0), 0u) << location;
        // Cuts off the four characters of "/app", since path_info excludes the script name.
        session_path = location.substr(std::string(kScript).size());
        return Get();
    }
    Response Get() { return Remember(app.handle(From(MakeRequest("GET", session_path)))); }
    Response Post(const std::string& body) { return PostTo(action, body); }
    // Takes any path, so a test can post to an older copy than the one in action.
    Response PostTo(const std::string& path, const std::string& body) {
        return Remember(app.handle(From(MakeRequest("POST", path, body))));
    }
    std::string SessionId() const { return session_path.substr(session_path.rfind('/') + 1); }

private:
    Request From(Request request) const {
        // Set anew for each request, so changing address in mid-session makes the next request
        // come from elsewhere.
        request.remote_addr = address;
        return request;
    }
    Response Remember(Response response) {
        std::string next = ActionOf(response.body);
        // A response without a form, such as an error, leaves the last usable address in place.
        if (!next.empty()) action = next;
        return response;
    }
};

}  // namespace natal::framework::testing
