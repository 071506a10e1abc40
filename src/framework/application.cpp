/*
 * Turns one request into one response and owns the sessions behind it. handle takes a place in the
 * request layer, dispatch chooses by address and method, and a bare GET leads through
 * start_session to a redirect to the session's own address. serve_session locks that session and
 * hands over to post or render; each rendered page carries a new copy number, and a post is
 * applied just when it bears the current one. A sweeper thread frees idle sessions meanwhile,
 * sharing sweeper_mutex_ with the callers that start, wake or stop it. shutdown ends all of this
 * in a fixed order.
 */
#include "framework/application.h"

#include <malloc.h>

#include <exception>

#include "framework/browser.h"
#include "framework/form_data.h"
#include "framework/page_renderer.h"
#include "framework/picture_files.h"
#include "framework/post_dispatch.h"
#include "framework/random_token.h"
#include "framework/router.h"
#include "framework/text_edge.h"

namespace natal::framework {
namespace {

std::string FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return PageText(error.what());
    } catch (...) {
        return "An unexpected failure occurred.";
    }
}

Response PlainTextResponse(int status, std::string body) {
    Response response = PageResponse(status, std::move(body), {});
    return response;
}

}  // namespace

// picture_origin_ and layer_ are built from settings_, so settings_ must stay declared before them
// in the class; the parameter itself has been moved from by then.
Application::Application(std::unique_ptr<TIWServerControllerBase> controller, PageFactory main_form,
                         ApplicationSettings settings, Clocks clocks)
    : controller_(std::move(controller)),
      main_form_(std::move(main_form)),
      settings_(std::move(settings)),
      clocks_(std::move(clocks)),
      picture_origin_(OriginOf(settings_.picture_url)),
      layer_(settings_.max_concurrent_requests, settings_.requests_per_address) {}

// The sweeper thread uses the members, and destroying a std::thread that is still joinable ends
// the process, so it has to be joined first.
Application::~Application() { shutdown(); }

// The setting, when present, wins over the controller's SessionTimeout, which counts minutes: 10
// there means 600 seconds.
std::chrono::steady_clock::duration Application::timeout() const {
    if (settings_.session_timeout) return *settings_.session_timeout;
    return std::chrono::minutes(controller_->SessionTimeout);
}

Response Application::handle(const Request& request) {
    if (stopping_.load(std::memory_order_acquire))
        return message(503, "The application is shutting down.");
    RequestLayer::Refusal refusal = RequestLayer::Refusal::Full;
    // The ticket lives until this function returns, so the place stays taken while the request is
    // being served.
    std::optional<RequestLayer::Ticket> ticket = layer_.Enter(request.remote_addr, &refusal);
    if (!ticket && refusal == RequestLayer::Refusal::GroupShare) {
        Response response = message(503, settings_.too_many_requests_text);
        response.SetHeader("Retry-After", "1");
        return response;
    }
    if (!ticket) {
        // The request layer's answer: exactly its text.
        Response response;
        response.status = 500;
        response.body = kTooManyRequestsText;
        // This answer does not go through PageResponse, so its headers are set by hand.
        response.SetHeader("Content-Type", "text/html; charset=utf-8");
        response.SetHeader("Cache-Control", "no-store");
        response.SetHeader("X-Content-Type-Options", "nosniff");
        return response;
    }
    try {
        return dispatch(request);
    } catch (...) {
        return message(500, "The request failed: " + FailureText(std::current_exception()));
    }
}

Response Application::dispatch(const Request& request) {
    Route route = RoutePath(request.path_info, controller_->ExecCmd);
    switch (route.kind) {
        case Route::Kind::Bare:
            if (request.method == "GET") return start_session(request);
            // A HEAD on the bare address gets an empty 200 and opens no session.
            if (request.method == "HEAD") return PageResponse(200, {}, {});
            {
                Response response = message(405, "Method not allowed.");
                response.SetHeader("Allow", "GET, HEAD");
                return response;
            }
        case Route::Kind::Session:
            if (request.method != "GET" && request.method != "POST") {
                Response response = message(405, "Method not allowed.");
                response.SetHeader("Allow", "GET, POST");
                return response;
            }
            return serve_session(request, route.copy, route.session_id);
        case Route::Kind::NotFound: break;
    }
    return message(404, "The requested address was not found.");
}

// Reserves a place, builds the page, then publishes the session in the table. The page is built
// before the insertion, so a failing OnNewSession or OnCreate leaves no half-made session to be
// found.
Response Application::start_session(const Request& request) {
    if (!IsSupportedBrowser(request.Header("user-agent"), controller_->SupportedBrowsers))
        return message(200, settings_.unsupported_browser_text);

    const std::string& address = request.remote_addr;
    const std::string group = ClientGroup(address);
    auto reserve = [&] {
        return sessions_.Reserve(address, group, settings_.sessions_per_address,
                                 settings_.session_limit);
    };
    SessionTable::Room room = reserve();
    // An address at its share makes room from its own sessions that never got
    // a post (a reload or another tab); a full table makes room from the
    // group holding the most sessions.
    for (int tries = 0; room != SessionTable::Room::Granted && tries < 4; ++tries) {
        std::optional<SessionTable::Taken> dropped = room == SessionTable::Room::AddressFull
                                                         ? sessions_.TakeOldestUnpostedOf(address)
                                                         : sessions_.TakeForGroup(group);
        if (!dropped) break;
        dropped->session->Destroy();
        dropped.reset();
        room = reserve();
    }
    if (room != SessionTable::Room::Granted) {
        Response response = message(503, settings_.too_many_sessions_text);
        response.SetHeader("Retry-After", "60");
        return response;
    }
    // Gives the reserved place back on every way out, exceptions included, until kept is set.
    struct Reservation {
        SessionTable& table;
        const std::string& address;
        const std::string& group;
        bool kept = false;
        ~Reservation() {
            if (!kept) table.Cancel(address, group);
        }
    } reservation{sessions_, address, group};

    auto session = std::make_shared<Session>();
    // Taken before the session enters the table, so whoever finds it there sees it as busy until
    // this function returns.
    std::unique_lock busy(session->busy);
    TIWSessionSetup setup;
    std::unique_ptr<TIWAppForm> form;
    try {
        if (controller_->OnNewSession) controller_->OnNewSession(setup, form);
        if (!form) form = main_form_();
        if (form->OnCreate) form->OnCreate();
    } catch (...) {
        // The page could not be created: the error page, and no session is kept.
        std::string text = FailureText(std::current_exception());
        // The page goes before the session data, which its code may still refer to.
        form.reset();
        setup.Data.reset();
        return message(500, text);
    }
    session->data = std::move(setup.Data);
    session->page = std::move(form);
    session->remote_addr = request.remote_addr;
    session->group = group;
    session->last_active = clocks_.steady();
    // A new id is drawn until the table accepts one.
    do {
        session->id = NewSessionId(settings_.instance_tag);
    } while (!sessions_.Insert(session));
    reservation.kept = true;

    Response response = PageResponse(303, {}, {});
    response.SetHeader("Location",
                       request.script_name + SessionPath(controller_->ExecCmd, 0, session->id));
    return response;
}

// Finds the session, locks it, and just then reads its state, since another thread may have ended
// it between the two steps. A second request for a busy session is not queued: it gets 503 and may
// retry after a second. An unknown, expired or wrongly addressed session gets the same 404 page.
Response Application::serve_session(const Request& request, std::uint64_t copy,
                                    const std::string& id) {
    std::shared_ptr<Session> session = sessions_.Find(id);
    if (!session) return session_not_found(404, request);
    std::unique_lock busy(session->busy, std::try_to_lock);
    if (!busy.owns_lock()) {
        Response response = session_not_found(503, request);
        response.SetHeader("Retry-After", "1");
        return response;
    }
    // An idle session is gone from the moment its time is up, even before the
    // sweeper has freed it.
    if (session->dead || clocks_.steady() - session->last_active >= timeout())
        return session_not_found(404, request);
    if (controller_->RestrictIPs && request.remote_addr != session->remote_addr)
        return session_not_found(404, request);

    // Set before the post is examined, so that a refused or out-of-date post counts as well.
    if (request.method == "POST") session->posted.store(true, std::memory_order_release);
    Response response = request.method == "POST" ? post(request, *session, copy)
                                                 : render(request, *session, std::nullopt);
    // Taken after the work, so that the time spent on the request does not count as idle time.
    session->last_active = clocks_.steady();
    return response;
}

// The checks run from cheap to costly, and the page is touched in ApplyPost only. A refusal
// through message leaves session.copy as it was, so the visitor's page can still post.
Response Application::post(const Request& request, Session& session, std::uint64_t copy) {
    if (request.body.size() > settings_.body_limit) return message(413, "The post is too large.");
    // For example, copy 7 is posted and the answer is copy 8; going back and posting 7 again shows
    // the present state as copy 9 and applies nothing.
    if (copy != session.copy) {
        // A post from an out-of-date copy of the page: not applied.
        std::optional<std::string> warning;
        if (controller_->ShowResyncWarning) warning = settings_.resync_warning;
        return render(request, session, warning);
    }
    if (!IsFormContentType(request.Header("content-type")))
        return message(415, "The post is not a form in UTF-8.");
    std::string error;
    std::optional<FormData> data = FormData::Parse(request.body, &error);
    if (!data)
        return message(400, "The post could not be read (" + error + "); nothing was changed.");
    PostResult result = ApplyPost(*session.page, *data);
    if (!result.accepted)
        return message(400, "The post was refused (" + result.error + "); nothing was changed.");
    return render(request, session, result.alert);
}

Response Application::render(const Request& request, Session& session,
                             std::optional<std::string> alert) {
    // Raised before the action address is built, so that the new page posts with the number that
    // post compares. A plain reload raises it too and puts older copies of the page out of date.
    ++session.copy;
    PageView view;
    view.form = session.page.get();
    view.title = session.page->Title.empty() ? controller_->AppName : PageText(session.page->Title);
    view.action = request.script_name + SessionPath(controller_->ExecCmd, session.copy, session.id);
    // Fresh for each response; the page and its PageResponse call must get the same value.
    view.nonce = RandomHex(16);
    view.alert = std::move(alert);
    view.body_limit = settings_.body_limit;
    return PageResponse(200, RenderPage(view), view.nonce, picture_origin_);
}

Response Application::session_not_found(int status, const Request& request) const {
    std::string link = request.script_name.empty() ? "/" : request.script_name;
    return PlainTextResponse(status,
                             RenderMessagePage(controller_->AppName, kSessionNotFoundText, link));
}

Response Application::message(int status, const std::string& text) const {
    return PlainTextResponse(status, RenderMessagePage(controller_->AppName, text));
}

// Sessions age by the steady clock and pictures by the wall clock. Idle sessions leave the table
// first and are destroyed afterwards.
void Application::sweep_now() {
    std::vector<SessionTable::Taken> idle = sessions_.TakeIdle(clocks_.steady(), timeout());
    for (SessionTable::Taken& taken : idle) taken.session->Destroy();
    // The freed pages go back to the system, so that memory returns to its
    // level once a crowd of visitors has gone.
    if (!idle.empty()) malloc_trim(0);
    idle.clear();
    if (!settings_.picture_dir.empty())
        RemoveOldPictures(settings_.picture_dir, settings_.picture_max_age, clocks_.wall());
}

void Application::start_sweeper() {
    std::lock_guard lock(sweeper_mutex_);
    if (sweeper_.joinable() || sweeper_stop_) return;
    sweeper_ = std::thread([this] { sweeper_loop(); });
}

std::future<void> Application::request_sweep() {
    std::promise<void> promise;
    std::future<void> done = promise.get_future();
    {
        std::lock_guard lock(sweeper_mutex_);
        // Without a running sweeper nobody would keep the promise, so the future is ready at once
        // and no sweep takes place.
        if (!sweeper_.joinable() || sweeper_stop_) {
            promise.set_value();
            return done;
        }
        sweep_requests_.push_back(std::move(promise));
    }
    sweeper_wake_.notify_one();
    return done;
}

// Holds sweeper_mutex_ except during the sweep itself, so that request_sweep and shutdown need not
// wait for a long sweep.
void Application::sweeper_loop() {
    std::unique_lock lock(sweeper_mutex_);
    while (!sweeper_stop_) {
        sweeper_wake_.wait_for(lock, settings_.sweep_interval,
                               [this] { return sweeper_stop_ || !sweep_requests_.empty(); });
        if (sweeper_stop_) break;
        std::vector<std::promise<void>> waiting;
        // Takes the requests made so far. One that arrives during the sweep stays queued and makes
        // the next wait return at once, so it gets a sweep that starts after it was made.
        waiting.swap(sweep_requests_);
        lock.unlock();
        // An exception leaving the thread's function would end the process.
        try {
            sweep_now();
        } catch (...) {
        }
        for (auto& promise : waiting) promise.set_value();
        lock.lock();
    }
    // Requests still queued at the stop are released without a sweep, so that their callers do not
    // wait on.
    for (auto& promise : sweep_requests_) promise.set_value();
    sweep_requests_.clear();
}

// New requests are refused first, then those in flight get until the deadline. The sweeper is
// joined before the sessions are taken, so it cannot work on the table at the same time. A second
// caller waits in call_once until the first has finished.
void Application::shutdown() {
    std::call_once(shutdown_once_, [this] {
        stopping_.store(true, std::memory_order_release);
        // Real time rather than the injected clock, so that a clock standing still cannot make the
        // wait endless.
        auto deadline = std::chrono::steady_clock::now() + settings_.shutdown_wait;
        while (layer_.InFlight() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        {
            // The lock must be released before join, because the loop needs it to see the flag and
            // finish.
            std::lock_guard lock(sweeper_mutex_);
            sweeper_stop_ = true;
        }
        sweeper_wake_.notify_all();
        if (sweeper_.joinable()) sweeper_.join();
        std::vector<SessionTable::Taken> all = sessions_.TakeAll();
        for (SessionTable::Taken& taken : all) taken.session->Destroy();
    });
}

}  // namespace natal::framework
