// The application driven in process: sessions, the request layer's limit, the
// post protocol, resync, alerts and the error page.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "framework/router.h"
#include "html_doc.h"
#include "param_names.h"
#include "test_client.h"
#include "test_page.h"

namespace natal::framework::testing {
namespace {

using namespace std::chrono_literals;

// Gives each test its own application, driven by direct calls to handle without a network. Members
// are destroyed in reverse order, so app goes first, while the hooks, the clock and the page
// pointer that its callbacks use still exist. Keep app as the last member.
class App : public ::testing::Test {
protected:
    PageHooks hooks;
    FakeClock clock;
    // Not owned: the page belongs to the application and this pointer dangles once its session is
    // freed. Opening another session overwrites it, so a test with two sessions saves the first
    // pointer.
    TestPage* page = nullptr;  // the last created page
    ApplicationSettings settings;
    std::unique_ptr<Application> app;

    void SetUp() override { Start(); }
    // Builds a new application from the current settings and drops the old one with its sessions.
    // A test that changes settings calls this again, because SetUp has already started one with
    // the defaults.
    void Start() {
        app = std::make_unique<Application>(
            std::make_unique<TestController>(),
            [this] {
                auto created = std::make_unique<TestPage>(hooks);
                // The pointer is taken before the return, which hands the page over to the
                // application.
                page = created.get();
                return created;
            },
            settings, Clocks{[this] { return clock.Now(); }});
    }
    static std::string AlertOf(const Response& response) {
        std::string body = response.body;
        // The response's alert: a JSON string (the page's script has alerts of its own).
        std::size_t at = body.find("alert(\"");
        if (at == std::string::npos) return "<none>";
        return body.substr(at + 6, body.find(");", at) - at - 6);
    }
};

// --- sessions ---------------------------------------------------------------

TEST_F(App, TheBareAddressStartsASessionAndSendsTheVisitorToIt) {
    Response redirect = app->handle(MakeRequest("GET", ""));
    EXPECT_EQ(redirect.status, 303);
    std::string location = redirect.Header("Location");
    Route route = RoutePath(location.substr(4), "EXEC");
    ASSERT_EQ(location.substr(0, 4), "/app");
    EXPECT_EQ(route.kind, Route::Kind::Session);
    // Copy 0: the redirect names the session, but no rendered copy of the page yet.
    EXPECT_EQ(route.copy, 0u);
    EXPECT_EQ(app->session_count(), 1u);
    EXPECT_EQ(hooks.created, 1);
    // A lone slash counts as the bare address too, and a second request without a session path
    // starts a second session.
    EXPECT_EQ(app->handle(MakeRequest("GET", "/")).status, 303);
    EXPECT_EQ(app->session_count(), 2u);
}

TEST_F(App, TwoVisitorsHaveIndependentPages) {
    TestClient first(*app), second(*app);
    first.Open();
    // Saved now, because the next Open makes page point to the second visitor's page.
    TestPage* first_page = page;
    second.Open();
    EXPECT_NE(first.SessionId(), second.SessionId());
    EXPECT_EQ(first.Post("Name=Bob&__button=Go").status, 200);
    EXPECT_EQ(first_page->Name.Text, "Bob");
    EXPECT_EQ(page->Name.Text, "Ann");
}

TEST_F(App, HeadAndOtherClientsStartNoSession) {
    Request head = MakeRequest("HEAD", "");
    EXPECT_EQ(app->handle(head).status, 200);
    // A command line tool, a very old browser and an empty agent all get a readable notice with
    // status 200, and no page is created for them.
    for (const char* agent : {"curl/7.88.1", "Mozilla/4.79 [en] (X11; U; Linux 2.4 i686)", ""}) {
        Request request = MakeRequest("GET", "");
        request.headers = {{"user-agent", agent}};
        Response response = app->handle(request);
        EXPECT_EQ(response.status, 200) << agent;
        EXPECT_NE(response.body.find("not supported"), std::string::npos);
    }
    EXPECT_EQ(app->session_count(), 0u);
    EXPECT_EQ(hooks.created, 0);
}

TEST_F(App, AnUnknownSessionIsNotFound) {
    // The id has the right form but was never handed out, so this reaches the session lookup, not
    // the check of the path.
    Response response = app->handle(MakeRequest("GET", "/EXEC/1/0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(HtmlDoc(response.body).One("//p[@id='message']"), kSessionNotFoundText);
    EXPECT_EQ(HtmlDoc(response.body).One("//a/@href"), "/app");
    EXPECT_EQ(app->handle(MakeRequest("GET", "/nothing")).status, 404);
    // The method is judged before the session: the same unknown id gives 405 here and not 404.
    EXPECT_EQ(app->handle(MakeRequest("PUT", "/EXEC/1/0123456789abcdef0123456789abcdef")).status,
              405);
}

TEST_F(App, ASessionIdleForTenMinutesIsGone) {
    TestClient client(*app);
    client.Open();
    clock.Advance(9min + 59s);
    EXPECT_EQ(client.Get().status, 200);  // and the idle time starts again
    // Nearly twenty minutes have now passed since Open. The session lives because the request in
    // between restarted its ten minutes.
    clock.Advance(9min + 59s);
    app->sweep_now();
    EXPECT_EQ(app->session_count(), 1u);
    EXPECT_EQ(client.Post("Name=Bob&__button=Go").status, 200);
    // Exactly ten minutes is already too long.
    clock.Advance(10min);
    Response late = client.Post("Name=Eve&__button=Go");
    EXPECT_EQ(late.status, 404);
    EXPECT_EQ(HtmlDoc(late.body).One("//p[@id='message']"), kSessionNotFoundText);
    EXPECT_EQ(page->Name.Text, "Bob");  // the late post started nothing on the old page
    EXPECT_EQ(hooks.Log().size(), 1u);
    // An expired session is refused at once, but its page is freed by the sweep. That is why the
    // page pointer could still be read above.
    EXPECT_EQ(hooks.destroyed, 0);
    app->sweep_now();
    EXPECT_EQ(app->session_count(), 0u);
    EXPECT_EQ(hooks.destroyed, 1);
}

TEST_F(App, TheSweeperFreesIdleSessionsOnItsOwnThreadOnce) {
    app->start_sweeper();
    TestClient idle(*app), busy(*app);
    idle.Open();
    busy.Open();
    // A request holds the busy session while both pass their time and the sweeper runs.
    std::thread holder([&] { busy.Post("__button=Hold"); });
    // Waits until the post is inside its handler. Without this the sweep could run before the
    // session is busy and free both.
    hooks.WaitForHolders(1);
    clock.Advance(11min);
    // Waiting on the result makes sure that the sweep is over before the counts are read. Both
    // sessions are past their time, but the one in use is passed over.
    app->request_sweep().wait();
    EXPECT_EQ(hooks.destroyed, 1);
    EXPECT_EQ(app->session_count(), 1u);
    hooks.Release();
    holder.join();
    app->request_sweep().wait();
    EXPECT_EQ(hooks.destroyed, 1);  // the busy one was just used
    clock.Advance(10min);
    app->request_sweep().wait();
    // The second sweep must find nothing left, so the count stays at 2 and no page is freed twice.
    app->request_sweep().wait();
    EXPECT_EQ(hooks.destroyed, 2);
    // The list of threads is filled from the sweeper's thread, hence the lock.
    std::lock_guard lock(hooks.mutex);
    for (std::thread::id id : hooks.destroy_threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(App, ASecondRequestOfABusySessionIsRefused) {
    TestClient client(*app);
    client.Open();
    // Copied before the other thread starts, since that thread uses and updates the client while
    // its post is under way.
    std::string action = client.action;
    auto held = std::async(std::launch::async, [&] { return client.Post("__button=Hold"); });
    // The second request must arrive while the first is in its handler, or it would simply be
    // served.
    hooks.WaitForHolders(1);
    Response refused = app->handle(MakeRequest("POST", action, "Name=X&__button=Go"));
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.Header("Retry-After"), "1");
    EXPECT_EQ(HtmlDoc(refused.body).One("//p[@id='message']"), kSessionNotFoundText);
    // The held post returns only after this, so it has to come before the wait for its result.
    hooks.Release();
    EXPECT_EQ(held.get().status, 200);
    EXPECT_EQ(client.Post("Name=X&__button=Go").status, 200);
    EXPECT_EQ(page->Name.Text, "X");
}

TEST_F(App, LiveSessionsAreCapped) {
    settings.session_limit = 2;
    Start();
    // Sessions that got a post are never dropped to make room.
    TestClient one(*app), two(*app);
    one.Open();
    two.Open();
    EXPECT_EQ(one.Post("Name=X&__button=Go").status, 200);
    EXPECT_EQ(two.Post("Name=X&__button=Go").status, 200);
    // Both places are taken by sessions with a post and the visitor comes from their own network,
    // so nothing is dropped. The refusal comes before a page is created, as the count below shows.
    Response third = app->handle(MakeRequest("GET", ""));
    EXPECT_EQ(third.status, 503);
    EXPECT_EQ(hooks.created, 2);
}

// Asks for the bare address as a client with the given address. The result is a redirect to a new
// session or a refusal, so callers check the status first.
Response OpenFrom(Application& app, const std::string& address) {
    Request request = MakeRequest("GET", "");
    request.remote_addr = address;
    return app.handle(request);
}

// Cuts the script name off the redirect's target, which leaves the path that handle expects. The
// response has to be a redirect.
std::string PathOf(const Response& redirect) {
    return redirect.Header("Location").substr(std::string(kScript).size());
}

TEST_F(App, AnAddressAtItsShareMakesRoomFromItsOwnSessionsThatNeverGotAPost) {
    settings.session_limit = 10;
    settings.sessions_per_address = 3;
    Start();
    // A visitor with many tabs: the oldest tab that never got a post makes room.
    std::vector<std::string> tabs;
    // Tabs 0, 1 and 2 fill the share of three. Tabs 3, 4 and 5 then push them out one by one, so
    // the first three answer 404 afterwards.
    for (int i = 0; i < 6; ++i) {
        Response opened = OpenFrom(*app, "192.0.2.1");
        ASSERT_EQ(opened.status, 303) << "tab " << i;
        tabs.push_back(PathOf(opened));
        // Gives each tab its own age, so that the oldest one is well defined.
        clock.Advance(1s);
    }
    EXPECT_EQ(app->session_count(), 3u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(app->handle(MakeRequest("GET", tabs[i])).status, i < 3 ? 404 : 200) << i;
    // Sessions that got a post are the address's own work: kept, and then it is full.
    for (int i = 3; i < 6; ++i) {
        // The checks above were plain reads, which do not protect a session. These posts do.
        Request post = MakeRequest("POST", tabs[i], "Name=X&__button=Go");
        EXPECT_NE(app->handle(post).status, 0);
    }
    Response refused = OpenFrom(*app, "192.0.2.1");
    EXPECT_EQ(refused.status, 503);
    // A full share of sessions asks for a longer wait than a busy session or too many requests,
    // where the answer is 1.
    EXPECT_EQ(refused.Header("Retry-After"), "60");
    // The total limit is 10, so the refusal above came from the share of one address and not from
    // a full table.
    EXPECT_EQ(OpenFrom(*app, "192.0.2.2").status, 303) << "another address is served";
    // Expired sessions give their address its room back.
    clock.Advance(10min);
    app->sweep_now();
    EXPECT_EQ(OpenFrom(*app, "192.0.2.1").status, 303);
}

// The share of a single address is set as high as the table, so it never refuses here. What
// decides is the network group: the one with the most sessions gives one up, even if that session
// got a post.
TEST_F(App, AFullTableMakesRoomFromTheGroupHoldingTheMost) {
    settings.session_limit = 6;
    settings.sessions_per_address = 6;
    Start();
    auto open_and_post = [&](const std::string& address) {
        Response opened = OpenFrom(*app, address);
        EXPECT_EQ(opened.status, 303) << address;
        Request post = MakeRequest("POST", PathOf(opened), "Name=X&__button=Go");
        // The post has to come from the address that opened the session, so that the whole
        // exchange belongs to one group.
        post.remote_addr = address;
        EXPECT_EQ(app->handle(post).status, 200) << address;
        clock.Advance(1s);
        return PathOf(opened);
    };
    // One network holds four posted sessions from two addresses; two others hold one each.
    std::vector<std::string> crowd;
    // The addresses alternate but share one /24, so together they count as a group with four of
    // the six places.
    for (const char* address : {"198.51.100.1", "198.51.100.2", "198.51.100.1", "198.51.100.2"})
        crowd.push_back(open_and_post(address));
    const std::string lone = open_and_post("203.0.113.5");
    const std::string other = open_and_post("2001:db8:1:2::1");
    ASSERT_EQ(app->session_count(), 6u);
    // A new visitor of another network: the crowd's session idle longest goes, posted or not.
    EXPECT_EQ(OpenFrom(*app, "2001:db8:1:3::1").status, 303);
    EXPECT_EQ(app->handle(MakeRequest("GET", crowd[0])).status, 404);
    for (std::size_t i = 1; i < crowd.size(); ++i)
        EXPECT_EQ(app->handle(MakeRequest("GET", crowd[i])).status, 200) << i;
    EXPECT_EQ(app->handle(MakeRequest("GET", lone)).status, 200);
    // The same /64 counts as one group: its two addresses hold two of six.
    EXPECT_EQ(OpenFrom(*app, "2001:db8:1:2::99").status, 303);
    // Counts the survivors without naming the one that went, since the requests above have
    // refreshed the idle times.
    int crowd_left = 0;
    for (std::size_t i = 1; i < crowd.size(); ++i)
        crowd_left += app->handle(MakeRequest("GET", crowd[i])).status == 200;
    EXPECT_EQ(crowd_left, 2) << "the crowd gave up one more";
    EXPECT_EQ(app->handle(MakeRequest("GET", other)).status, 200);
    EXPECT_EQ(app->handle(MakeRequest("GET", lone)).status, 200);
    // Two of the crowd, lone, other and the two newcomers make six. The first newcomer never
    // posted, yet it stays, because its group holds just one place.
    EXPECT_EQ(app->session_count(), 6u);
}

TEST_F(App, AFullTableDropsTheOldestSessionThatNeverGotAPost) {
    settings.session_limit = 3;
    Start();
    TestClient posted(*app);
    // The posted session is the oldest of the three, so age alone would pick it. The post is what
    // keeps it.
    posted.Open();
    EXPECT_EQ(posted.Post("Name=X&__button=Go").status, 200);
    clock.Advance(1s);
    Response oldest = OpenFrom(*app, "192.0.2.1");
    clock.Advance(1s);
    Response younger = OpenFrom(*app, "192.0.2.2");
    clock.Advance(1s);
    ASSERT_EQ(app->session_count(), 3u);
    EXPECT_EQ(OpenFrom(*app, "192.0.2.3").status, 303) << "room made for a new visitor";
    EXPECT_EQ(app->session_count(), 3u);
    auto path = [](const Response& r) {
        return r.Header("Location").substr(std::string(kScript).size());
    };
    EXPECT_EQ(app->handle(MakeRequest("GET", path(oldest))).status, 404)
        << "the oldest bare session went";
    EXPECT_EQ(app->handle(MakeRequest("GET", path(younger))).status, 200);
    EXPECT_EQ(posted.Get().status, 200) << "a session that got a post stays";
    // One page was freed for one newcomer, so no more room is made than needed.
    EXPECT_EQ(hooks.destroyed, 1);
}

TEST_F(App, OneAddressHoldsAtMostItsShareOfTheRequestLayer) {
    // Raised so that the three sessions from one address all open and only the limit on requests
    // can refuse.
    settings.sessions_per_address = 40;
    settings.requests_per_address = 2;
    Start();
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<TestClient>(*app));
        clients.back()->Open();
    }
    std::vector<std::future<Response>> held;
    for (int i = 0; i < 2; ++i)
        held.push_back(
            std::async(std::launch::async, [&, i] { return clients[i]->Post("__button=Hold"); }));
    hooks.WaitForHolders(2);
    Response refused = clients[2]->Post("__button=Go");
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.Header("Retry-After"), "1");
    Request other = MakeRequest("GET", "");
    other.remote_addr = "192.0.2.9";
    EXPECT_EQ(app->handle(other).status, 303) << "another address is served meanwhile";
    // Both held posts have to be released before their results are awaited, or the test would wait
    // forever.
    hooks.Release();
    for (auto& response : held) EXPECT_EQ(response.get().status, 200);
    EXPECT_EQ(clients[2]->Post("__button=Go").status, 200);
    // Back to zero: refused requests must not keep a place either, or the count would creep up
    // until all are turned away.
    EXPECT_EQ(app->request_layer().InFlight(), 0);
}

TEST_F(App, AGroupHoldingRequestsLeavesTheLastFewPlacesToOthers) {
    settings.sessions_per_address = 40;
    settings.requests_per_address = 8;
    settings.max_concurrent_requests = 16;  // the last two (16 / 8) are kept for new groups
    Start();
    // Seven networks hold two requests each: 14 of 16 places.
    std::vector<std::unique_ptr<TestClient>> clients;
    std::vector<std::future<Response>> held;
    // Each network is a /24 of its own with two addresses, which makes seven groups with two
    // requests each.
    for (int network = 0; network < 7; ++network)
        for (int i = 0; i < 2; ++i) {
            auto client = std::make_unique<TestClient>(*app);
            client->address = "198.51." + std::to_string(network) + "." + std::to_string(i + 1);
            client->Open();
            clients.push_back(std::move(client));
        }
    // Posts from a thread of its own and keeps the result. The client is captured by reference, so
    // it has to stay where it is: the vector holds pointers and may grow without moving the
    // clients.
    auto hold = [&](TestClient& client) {
        held.push_back(
            std::async(std::launch::async, [&client] { return client.Post("__button=Hold"); }));
    };
    for (auto& client : clients) hold(*client);
    hooks.WaitForHolders(14);
    // A group that holds places does not take the last two.
    Response refused = OpenFrom(*app, "198.51.0.9");
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.Header("Retry-After"), "1");
    // Two new groups get them.
    TestClient first(*app), second(*app);
    first.address = "203.0.113.1";
    second.address = "2001:db8::1";
    first.Open();
    second.Open();
    hold(first);
    hold(second);
    hooks.WaitForHolders(16);
    // Then the total is full: the request layer's own answer.
    Response full = OpenFrom(*app, "192.0.2.1");
    // A full total is answered with 500 and a plain text, unlike the 503 and Retry-After of the
    // group rule above.
    EXPECT_EQ(full.status, 500);
    EXPECT_EQ(full.body,
              "Maximum number of concurrent connections exceeded.  Please try again later");
    hooks.Release();
    for (auto& response : held) EXPECT_EQ(response.get().status, 200);
    EXPECT_EQ(app->request_layer().InFlight(), 0);
}

TEST(ClientGroup, IsTheIpv4Slash24OrTheIpv6Slash64) {
    // An IPv4 address written in IPv6 form falls into its IPv4 group, so both spellings count
    // together. Text that is no address is returned unchanged and forms a group of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1", "127.0.0.0/24"},
        {"127.0.0.254", "127.0.0.0/24"},
        {"127.0.1.1", "127.0.1.0/24"},
        {"::ffff:10.1.2.3", "10.1.2.0/24"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "0:0:0:0::/64"},
        {"", ""},
        {"not an address", "not an address"},
    };
    for (const auto& [address, group] : cases) EXPECT_EQ(ClientGroup(address), group) << address;
}

TEST_F(App, APageThatCannotBeCreatedGivesTheErrorPageAndNoSession) {
    hooks.fail_creation = true;
    Response response = app->handle(MakeRequest("GET", ""));
    EXPECT_EQ(response.status, 500);
    // The message of the failed creation reaches the visitor, and the place meant for the session
    // is given back.
    EXPECT_EQ(HtmlDoc(response.body).One("//p[@id='message']"), "File not found");
    EXPECT_EQ(app->session_count(), 0u);
}

// --- the request layer --------------------------------------------------------

TEST_F(App, The33rdConcurrentRequestGetsTheLayersAnswer) {
    // All 33 clients share one address. Both limits are raised so that it can open the sessions
    // and fill the 32 places by itself.
    settings.sessions_per_address = 40;
    settings.requests_per_address = 32;
    Start();
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < 33; ++i) {
        clients.push_back(std::make_unique<TestClient>(*app));
        clients.back()->Open();
    }
    std::vector<std::future<Response>> held;
    for (int i = 0; i < 32; ++i)
        held.push_back(
            std::async(std::launch::async, [&, i] { return clients[i]->Post("__button=Hold"); }));
    hooks.WaitForHolders(32);
    EXPECT_EQ(app->request_layer().InFlight(), 32);
    Response refused = clients[32]->Post("__button=Go");
    // The address has reached its own limit of 32 as well, but the answer is the one for the full
    // total.
    EXPECT_EQ(refused.status, 500);
    EXPECT_EQ(refused.body,
              "Maximum number of concurrent connections exceeded.  Please try again later");
    hooks.Release();
    for (auto& response : held) EXPECT_EQ(response.get().status, 200);
    EXPECT_EQ(app->request_layer().InFlight(), 0);
    EXPECT_EQ(clients[32]->Post("__button=Go").status, 200);
    EXPECT_EQ(clients[0]->Post("__button=Fail").status,
              200);  // a failing handler frees its place too
    EXPECT_EQ(app->request_layer().InFlight(), 0);
}

// --- posts --------------------------------------------------------------------

TEST_F(App, ValuesAreAppliedBeforeTheOneHandlerRuns) {
    TestClient client(*app);
    client.Open();
    // The body is UTF-8 in form encoding, where a plus is a blank. The page works in code page
    // 1251: the degree sign becomes the byte B0, while the letter without a place there becomes a
    // question mark. The empty __event counts as no event, so the button is the only one.
    Response response = client.Post("Name=Zo%C3%AB+%C2%B0&Colour=1&Size=0&__event=&__button=Go");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(hooks.Log(), std::vector<std::string>{"Go:Zo? \xB0:1:0"});  // no e-diaeresis in 1251
    EXPECT_EQ(page->Name.Text, "Zo? \xB0");
    HtmlDoc doc(response.body);
    // On the way out the byte B0 is turned back into UTF-8, as C2 B0.
    EXPECT_EQ(doc.One("//input[@id='Name']/@value"), "Zo? \xC2\xB0");
}

TEST_F(App, AListChangeRunsItsHandlerOthersOnlyTakeTheirValue) {
    TestClient client(*app);
    client.Open();
    // The log entry already holds Al, so the name was applied before the handler of the list ran.
    client.Post("Name=Al&Colour=2&__event=Colour");
    EXPECT_EQ(hooks.Log(), std::vector<std::string>{"Colour:Blue:Al"});
    // Colour changes here as well, but the event is the button, so its own handler stays silent.
    // Name is not in the post and keeps Al.
    client.Post("Colour=0&__button=Go");
    EXPECT_EQ(hooks.Log().back(), "Go:Al:0:1");
    EXPECT_EQ(hooks.Log().size(), 2u);
}

// One refused post: the form body as sent and the status expected for it.
struct BadPost {
    const char* body;
    int status;
};

class BadPosts : public App, public ::testing::WithParamInterface<BadPost> {};

TEST_P(BadPosts, ChangeNothing) {
    TestClient client(*app);
    client.Open();
    std::string action = client.action;
    Response response = client.Post(GetParam().body);
    EXPECT_EQ(response.status, GetParam().status) << GetParam().body;
    // Most bodies begin with a valid Name=Bob. That it is still Ann shows that the whole post is
    // checked before the first value is applied.
    EXPECT_EQ(page->Name.Text, "Ann");
    EXPECT_EQ(page->Colour.ItemIndex, -1);
    EXPECT_EQ(page->Size.ItemIndex, 1);
    EXPECT_FALSE(page->Print.Checked);
    EXPECT_TRUE(hooks.Log().empty());
    // The copy number did not advance: the page's own next post is applied.
    EXPECT_EQ(client.PostTo(action, "Name=Ok&__button=Go").status, 200);
    EXPECT_EQ(page->Name.Text, "Ok");
}

// An index must be written as a plain number, so 01 and +1 are refused although both could be read
// as 1. The rows near the end break the text itself: FF is not valid UTF-8, 00 is a zero byte, one
// name comes twice, and ZZ is no hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPosts,
    ::testing::Values(
        BadPost{"Name=Bob&Colour=3&__button=Go", 400},  // beyond the items
        BadPost{"Name=Bob&Size=-1&__button=Go", 400},   // no placeholder rendered
        BadPost{"Name=Bob&Colour=x&__button=Go", 400},
        BadPost{"Name=Bob&Colour=01&__button=Go", 400},
        BadPost{"Name=Bob&Colour=%2B1&__button=Go", 400},
        BadPost{"Name=Bob&Print=yes&__event=Print", 400}, BadPost{"Name=Bob", 400},  // no event
        BadPost{"Name=Bob&__event=Colour&__button=Go", 400},                         // two events
        BadPost{"Name=Bob&__button=Nobody", 400},
        BadPost{"Name=Bob&__button=Idle", 400},     // no handler
        BadPost{"Name=Bob&__button=Colour", 400},   // not a button
        BadPost{"Name=Bob&__event=Go", 400},        // a button is no list event
        BadPost{"Name=Bob&__event=Size", 400},      // a list without handler
        BadPost{"Name=Bob&__button=Picture", 400},  // not rendered
        BadPost{"Name=B%FFb&__button=Go", 400}, BadPost{"Name=B%00b&__button=Go", 400},
        BadPost{"Name=Bob&Name=Eve&__button=Go", 400}, BadPost{"Name=%ZZ&__button=Go", 400}),
    [](const auto& info) { return natal::testing::NameFromText(info.param.body); });

TEST_F(App, PostsThatAreNoFormsOrTooLargeAreRefused) {
    TestClient client(*app);
    client.Open();
    // The body is a valid form. Only the content type is wrong, so the 415 can come from nothing
    // else.
    Request wrong_type = MakeRequest("POST", client.action, "Name=Bob&__button=Go", "text/plain");
    EXPECT_EQ(app->handle(wrong_type).status, 415);
    Request large =
        MakeRequest("POST", client.action, "Name=" + std::string(20000, 'a') + "&__button=Go");
    EXPECT_EQ(app->handle(large).status, 413);
    EXPECT_EQ(page->Name.Text, "Ann");
}

TEST_F(App, APostFromAnOutOfDateCopyShowsTheResyncWarningAndIsNotApplied) {
    TestClient tab_a(*app);
    tab_a.Open();
    // Copying the client copies its session and its form address, like a second tab on the same
    // page.
    TestClient tab_b = tab_a;
    tab_b.Get();  // a second tab renders a newer copy
    Response stale = tab_a.Post("Name=Old&__button=Go");
    EXPECT_EQ(stale.status, 200);
    EXPECT_EQ(AlertOf(stale), "\"This page was out of date; your last action was not applied.\"");
    EXPECT_EQ(page->Name.Text, "Ann");
    EXPECT_TRUE(hooks.Log().empty());
    // The client took its form address from the page with the warning, so this post carries the
    // newest copy number.
    EXPECT_EQ(tab_a.Post("Name=New&__button=Go").status, 200);  // the warning's page is current
    EXPECT_EQ(page->Name.Text, "New");
    // The accepted post has made tab_b out of date in its turn.
    EXPECT_EQ(AlertOf(tab_b.Post("__button=Go")).substr(0, 9), "\"This pag");
}

TEST_F(App, AFailingHandlerIsShownAsAnAlertAndTheSessionLives) {
    TestClient client(*app);
    client.Open();
    Response failed = client.Post("Name=Bob&__button=Fail");
    EXPECT_EQ(failed.status, 200);
    EXPECT_EQ(AlertOf(failed), "\"Read beyond end of file\"");
    EXPECT_EQ(page->Name.Text, "changed before the failure");  // partial changes stay
    EXPECT_EQ(HtmlDoc(failed.body).One("//input[@id='Name']/@value"), "changed before the failure");
    EXPECT_EQ(client.Post("Name=Bob&__button=Go").status, 200);
    // The alert belongs to the response of the failed post and does not come back on later pages.
    EXPECT_EQ(AlertOf(client.Get()), "<none>");
}

TEST_F(App, AlertTextsCannotBreakOutOfTheScript) {
    TestClient client(*app);
    client.Open();
    // Replaces the button's handler for this test, so that the message of the exception can be
    // chosen freely.
    page->Fail.OnClick = [] { throw std::runtime_error("</script><img src=x>\xB0"); };
    Response failed = client.Post("__button=Fail");
    // Angle brackets are sent as escapes of the JavaScript string. The browser shows the same
    // text, but the HTML parser sees no closing script tag and no image.
    EXPECT_EQ(AlertOf(failed), "\"\\u003c/script\\u003e\\u003cimg src=x\\u003e\xC2\xB0\"");
    EXPECT_EQ(HtmlDoc(failed.body).Count("//img"), 0u);
}

TEST_F(App, TheCheckBoxHandlerRunsOnlyOnARealChange) {
    TestClient client(*app);
    client.Open();
    int top = page->Name.Top;
    client.Post("Print=on&__event=Print");
    EXPECT_TRUE(page->Print.Checked);
    EXPECT_EQ(page->Name.Top, top - 170);
    // The box is already on. If the handler ran again, the field would move up by another 170.
    client.Post("Print=on&__event=Print");  // a replayed click without a change
    EXPECT_EQ(page->Name.Top, top - 170);
    // A form leaves out a box that is not ticked, so the missing Print looks like a cleared one.
    // It is taken as such only when the event names the box, as in the next post.
    client.Post("__button=Go");  // another event never changes the box
    EXPECT_TRUE(page->Print.Checked);
    client.Post("__event=Print");
    EXPECT_FALSE(page->Print.Checked);
    EXPECT_EQ(page->Name.Top, top);
    EXPECT_EQ(hooks.Log(), (std::vector<std::string>{"Print:on", "Go:Ann:-1:1", "Print:off"}));
}

TEST_F(App, HiddenControlsTakeNoValue) {
    TestClient client(*app);
    client.Open();
    page->Name.Visible = false;
    // Renders the page again without the field, so the post that follows names a control the
    // visitor was not shown.
    client.Get();
    client.Post("Name=Sneaky&__button=Go");
    EXPECT_EQ(page->Name.Text, "Ann");
}

TEST_F(App, PicturesFromAnotherOriginArePermittedByThePolicy) {
    settings.picture_url = "https://pictures.example.org/exe/Temp/";
    Start();
    TestClient client(*app);
    Response page = client.Open();
    EXPECT_NE(
        page.Header("Content-Security-Policy").find("img-src 'self' https://pictures.example.org;"),
        std::string::npos);
}

// For tests that change the controller. SetUp has already built an application with the plain one,
// and StartWith replaces it.
class ControllerSettings : public App {
protected:
    void StartWith(const std::function<void(TIWServerControllerBase&)>& change) {
        auto controller = std::make_unique<TestController>();
        // The change comes before the controller is moved into the application, which owns it from
        // then on.
        change(*controller);
        app = std::make_unique<Application>(
            std::move(controller),
            [this] {
                auto created = std::make_unique<TestPage>(hooks);
                page = created.get();
                return created;
            },
            settings, Clocks{[this] { return clock.Now(); }});
    }
};

TEST_F(ControllerSettings, WithoutTheResyncWarningAStalePostIsDroppedQuietly) {
    StartWith([](TIWServerControllerBase& controller) { controller.ShowResyncWarning = false; });
    TestClient client(*app);
    client.Open();
    std::string old = client.action;
    // Renders a newer copy, which makes the saved address out of date.
    client.Get();
    Response stale = client.PostTo(old, "Name=Old&__button=Go");
    EXPECT_EQ(stale.status, 200);
    // The post is still not applied, and the visitor gets the current page with nothing to say so.
    EXPECT_EQ(AlertOf(stale), "<none>");
    EXPECT_EQ(page->Name.Text, "Ann");
}

TEST_F(ControllerSettings, RestrictedSessionsAnswerOnlyTheirFirstAddress) {
    StartWith([](TIWServerControllerBase& controller) { controller.RestrictIPs = true; });
    TestClient client(*app);
    client.Open();
    // The path is the right one and only the address differs, yet the answer is the same 404 as
    // for an unknown session.
    Request other = MakeRequest("GET", client.session_path);
    other.remote_addr = "192.0.2.7";
    EXPECT_EQ(app->handle(other).status, 404);
    EXPECT_EQ(client.Get().status, 200);
}

TEST_F(ControllerSettings, TheSessionTimeoutAndExecCommandAreTheControllers) {
    StartWith([](TIWServerControllerBase& controller) {
        // The timeout is in minutes: two minutes of idle time are enough to end the session below.
        controller.SessionTimeout = 2;
        controller.ExecCmd = "RUN";
    });
    TestClient client(*app);
    client.Open();
    EXPECT_EQ(client.session_path.substr(0, 5), "/RUN/");
    clock.Advance(2min);
    EXPECT_EQ(client.Get().status, 404);
}

TEST_F(App, ShutdownFreesEverySessionAndRefusesMore) {
    TestClient client(*app);
    client.Open();
    app->start_sweeper();
    app->shutdown();
    EXPECT_EQ(hooks.destroyed, 1);
    EXPECT_EQ(app->handle(MakeRequest("GET", "")).status, 503);
    // A second shutdown must do nothing: the page is freed once and the stopped sweeper is not
    // stopped again.
    app->shutdown();
    EXPECT_EQ(hooks.destroyed, 1);
}

}  // namespace
}  // namespace natal::framework::testing
