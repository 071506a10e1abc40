#pragma once
// The web application: the request layer's limit, sessions tracked in the
// address, page creation, the post protocol, rendering, the resync warning,
// alerts, the error page and the idle sweeper.
//
// `handle` takes a request and returns its response without sockets; the
// clocks are injected so that tests control time.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app_form.h"
#include "framework/http.h"
#include "framework/request_layer.h"
#include "framework/server_controller.h"
#include "framework/session.h"

namespace natal::framework {

inline constexpr const char* kSessionNotFoundText = "Session not found. Session may have expired.";

struct ApplicationSettings {
    std::string picture_url;  // public address of the pictures (its origin joins the page's policy)
    std::string picture_dir;  // the sweeper removes old pictures here ("" = none)
    std::chrono::seconds picture_max_age{std::chrono::hours(24)};
    std::size_t session_limit = 1000;  // live sessions; beyond it a new visitor gets 503
    // Live sessions of one client address; beyond it that address gets 503.
    std::size_t sessions_per_address = 16;
    // Requests of one client group at once (a share of the request layer's
    // places; `ClientGroup`); beyond it 503 with Retry-After.
    int requests_per_address = 8;
    // Idle time after which a session is gone; empty: the controller's SessionTimeout.
    std::optional<std::chrono::seconds> session_timeout;
    // Two lower-case hex digits that begin every session id of this instance, so
    // that a reverse proxy can send a session's addresses to the instance that
    // holds it; empty: ids without a tag.
    std::string instance_tag;
    std::size_t body_limit = 16 * 1024;
    int max_concurrent_requests = kMaxConcurrentRequests;
    std::chrono::seconds sweep_interval{15};
    std::chrono::seconds shutdown_wait{30};  // for requests in flight
    std::string resync_warning = "This page was out of date; your last action was not applied.";
    std::string unsupported_browser_text =
        "This browser is not supported. Please use a current web browser.";
    std::string too_many_sessions_text = "Too many visitors at the moment. Please try again later.";
    std::string too_many_requests_text =
        "Too many requests from your address at once. Please try again in a moment.";
};

struct Clocks {
    std::function<SteadyTime()> steady = [] { return std::chrono::steady_clock::now(); };
    std::function<std::chrono::system_clock::time_point()> wall = [] {
        return std::chrono::system_clock::now();
    };
};

class Application {
public:
    using PageFactory = std::function<std::unique_ptr<TIWAppForm>()>;

    // `main_form` creates the application's main page for each new session.
    Application(std::unique_ptr<TIWServerControllerBase> controller, PageFactory main_form,
                ApplicationSettings settings = {}, Clocks clocks = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Serves one request; safe to call from many threads at once.
    Response handle(const Request& request);

    // Starts the thread that frees idle sessions and old pictures every sweep interval.
    void start_sweeper();
    // Has the sweeper thread sweep now; the future is ready when it has.
    std::future<void> request_sweep();
    // Sweeps on the calling thread.
    void sweep_now();

    // Refuses new requests, waits (bounded) for those in flight, stops the
    // sweeper and frees every session with its page. Idempotent.
    void shutdown();

    std::size_t session_count() const { return sessions_.Size(); }
    const RequestLayer& request_layer() const { return layer_; }
    const TIWServerControllerBase& controller() const { return *controller_; }

private:
    Response dispatch(const Request& request);
    Response start_session(const Request& request);
    Response serve_session(const Request& request, std::uint64_t copy, const std::string& id);
    Response post(const Request& request, Session& session, std::uint64_t copy);
    Response render(const Request& request, Session& session, std::optional<std::string> alert);
    Response session_not_found(int status, const Request& request) const;
    Response message(int status, const std::string& text) const;
    std::chrono::steady_clock::duration timeout() const;
    void sweeper_loop();

    std::unique_ptr<TIWServerControllerBase> controller_;
    PageFactory main_form_;
    ApplicationSettings settings_;
    Clocks clocks_;
    std::string picture_origin_;
    RequestLayer layer_;
    SessionTable sessions_;
    std::atomic<bool> stopping_{false};

    std::mutex sweeper_mutex_;
    std::condition_variable sweeper_wake_;
    bool sweeper_stop_ = false;
    std::vector<std::promise<void>> sweep_requests_;
    std::thread sweeper_;
    std::once_flag shutdown_once_;
};

}  // namespace natal::framework
