// Cost of the framework per request: starting a session, rendering a page of
// forty controls, and a post that is checked, applied and rendered again.

#include <benchmark/benchmark.h>

#include <limits>
#include <regex>

#include "framework/application.h"

namespace {

using namespace natal::framework;

// A page about the size of the chart page: 18 lists, 7 edits, labels, buttons, two grids.
class BenchPage : public TIWAppForm {
public:
    // Each control is given the page and a name. BM_Post sends List0 to List17, Edit0 to Edit6 and
    // Button back as form fields, so a renamed control or a changed count needs a change there
    // too.
    BenchPage() {
        for (int i = 0; i < 18; ++i) {
            lists_.push_back(std::make_unique<TIWComboBox>(*this, "List" + std::to_string(i)));
            for (int k = 0; k < 12; ++k)
                lists_.back()->Items.push_back("Item " + std::to_string(k));
            // The remainder keeps the index inside the 12 items: list 13 starts at item 1.
            lists_.back()->ItemIndex = i % 12;
        }
        for (int i = 0; i < 7; ++i) {
            edits_.push_back(std::make_unique<TIWEdit>(*this, "Edit" + std::to_string(i)));
            edits_.back()->Text = "40.43";
        }
        grid_ = std::make_unique<TIWGrid>(*this, "Grid");
        grid_->RowCount = 25;
        grid_->ColumnCount = 3;
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 3; ++c) grid_->Cell(r, c) = "12Ar34 \xB0";
        button_ = std::make_unique<TIWButton>(*this, "Button");
        button_->Caption = "Calculate!";
        // The handler is empty, so a click adds no work of the page's own to the time.
        button_->OnClick = [] {};
    }

private:
    // The page owns its controls. Held by pointer, they keep their addresses when the vectors
    // grow.
    std::vector<std::unique_ptr<TIWComboBox>> lists_;
    std::vector<std::unique_ptr<TIWEdit>> edits_;
    std::unique_ptr<TIWGrid> grid_;
    std::unique_ptr<TIWButton> button_;
};

// Builds the request in memory and hands it straight to the application, so no socket is part of
// the measurement.
Request Make(std::string method, std::string path, std::string body = {}) {
    Request request;
    request.method = std::move(method);
    request.script_name = "/app";
    request.path_info = std::move(path);
    request.headers = {{"user-agent", "Mozilla/5.0 (X11; rv:128.0) Gecko/20100101 Firefox/128.0"},
                       {"content-type", "application/x-www-form-urlencoded"}};
    request.body = std::move(body);
    return request;
}

std::unique_ptr<Application> MakeApp() {
    ApplicationSettings settings;
    // BM_StartSession asks for a new session in each iteration; no run gets near a limit this
    // high.
    settings.session_limit = std::numeric_limits<std::size_t>::max() / 2;
    return std::make_unique<Application>(
        std::make_unique<TIWServerControllerBase>(), [] { return std::make_unique<BenchPage>(); },
        settings);
}

void BM_StartSession(benchmark::State& state) {
    auto app = MakeApp();
    for (auto _ : state) {
        Response response = app->handle(Make("GET", ""));
        if (response.status != 303) state.SkipWithError("no session");
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(BM_StartSession);

void BM_RenderPage(benchmark::State& state) {
    auto app = MakeApp();
    // The redirect's Location starts with the script name; dropping the 4 characters of /app turns
    // /app/x into /x, the form that path_info takes.
    std::string path = app->handle(Make("GET", "")).Header("Location").substr(4);
    for (auto _ : state) benchmark::DoNotOptimize(app->handle(Make("GET", path)));
}
BENCHMARK(BM_RenderPage);

void BM_Post(benchmark::State& state) {
    auto app = MakeApp();
    std::string path = app->handle(Make("GET", "")).Header("Location").substr(4);
    std::string body;
    for (int i = 0; i < 18; ++i) body += "List" + std::to_string(i) + "=3&";
    for (int i = 0; i < 7; ++i) body += "Edit" + std::to_string(i) + "=51.30&";
    body += "__event=&__button=Button";
    static const std::regex action("action=\"/app(/[^\"]*)\"");
    std::smatch match;
    // Kept in a named string because match holds iterators into it until the capture is copied to
    // post_to.
    std::string page = app->handle(Make("GET", path)).body;
    std::regex_search(page, match, action);
    std::string post_to = match[1];
    for (auto _ : state) {
        Response response = app->handle(Make("POST", post_to, body));
        // Status 200 is not enough: a page that contains alert( also counts as a post that was not
        // applied.
        if (response.status != 200 || response.body.find("alert(") != std::string::npos)
            state.SkipWithError("post not applied");
        // The next copy's number follows the rendered one.
        std::size_t at = post_to.find('/', 6);
        // The number starts at offset 6, after /EXEC/: for /EXEC/9/x the next slash is at 7, the
        // number is 9 and the new path /EXEC/10/x. Counting up here spares the timed loop a search
        // of each page for its action.
        post_to = "/EXEC/" + std::to_string(std::stoull(post_to.substr(6, at - 6)) + 1) +
                  post_to.substr(at);
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(BM_Post);

}  // namespace
