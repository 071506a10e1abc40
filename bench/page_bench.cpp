// "Calculate!" of the page with the "All" set of points at 600 x 600:
// through Application::handle (post parsing, computation, aspects, drawing,
// GIF, tables, rendering), and the handler alone. Both report beside their
// time the part of it under PageCalcLock (lock_ms, and lock_share of the
// whole): the serial part, which bounds the charts per second of the whole
// system at 1 / lock_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <regex>
#include <string>

#include "chart/compute_chart.h"
#include "framework/application.h"
#include "framework/installation_settings.h"
#include "rtl/random.h"
#include "web/installation.h"
#include "web/library_main.h"
#include "web/main_form.h"
#include "web/page_calc_lock.h"

namespace {

namespace fs = std::filesystem;
using namespace natal;

const char* kFirefox = "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";
const char* kScript = "/exe/orva_natal_chart";
const std::string kCalculate =
    "IWEdit4=1987&IWComboBox1=3&IWEdit2=17&IWEdit3=4%3A25&IWComboBox8=1&IWEdit1=55.45&IWComboBox12="
    "0&"
    "IWEdit6=37.37&IWComboBox13=0&IWEdit7=3&IWComboBox14=0&IWComboBox15=4&IWComboBox5=1&__button="
    "IWButton1";

// A data folder with the committed atlas and an empty picture folder.
struct BenchFolder {
    fs::path root = fs::temp_directory_path() / "natal_page_bench";
    fs::path pictures = root / "pictures";
    BenchFolder() {
        fs::remove_all(root);
        fs::create_directories(pictures);
        Installation.DataDir =
            (fs::path(__FILE__).parent_path().parent_path() / "data").string() + "/";
        Installation.PictureDir = pictures.string() + "/";
        Installation.PictureUrl = "/exe/Temp/";
    }
    ~BenchFolder() { fs::remove_all(root); }
    void ClearPictures() const {
        for (const auto& entry : fs::directory_iterator(pictures)) fs::remove(entry.path());
    }
};

framework::Request MakeRequest(const std::string& method, const std::string& path,
                               const std::string& body = {}) {
    framework::Request request;
    request.method = method;
    request.script_name = kScript;
    request.path_info = path;
    request.remote_addr = "127.0.0.1";
    request.headers = {{"user-agent", kFirefox},
                       {"content-type", "application/x-www-form-urlencoded"}};
    request.body = body;
    return request;
}

// Time under PageCalcLock while the benchmark's timer ran, per iteration.
class LockTime {
public:
    void Pause() { held_ += PageCalcLock.HeldNanoseconds() - since_; }
    void Resume() { since_ = PageCalcLock.HeldNanoseconds(); }
    void Report(benchmark::State& state, double wallNanoseconds) const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["lock_ms"] = static_cast<double>(held_) / iterations / 1e6;
        state.counters["lock_share"] = static_cast<double>(held_) / wallNanoseconds;
    }

private:
    std::uint64_t since_ = PageCalcLock.HeldNanoseconds();
    std::uint64_t held_ = 0;
};

// Wall time while the timer ran, for the share.
class WallTime {
public:
    void Pause() { total_ += std::chrono::steady_clock::now() - since_; }
    void Resume() { since_ = std::chrono::steady_clock::now(); }
    double Nanoseconds() const { return std::chrono::duration<double, std::nano>(total_).count(); }

private:
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration total_{};
};

std::string ActionOf(const std::string& html) {
    std::smatch match;
    std::regex_search(html, match, std::regex(std::string("action=\"") + kScript + "([^\"]*)\""));
    return match[1];
}

void BM_CalculateThroughHandle(benchmark::State& state) {
    BenchFolder folder;
    framework::InstallationSettings settings;
    settings.Set("picture_url", "/exe/Temp/");
    auto app = StartApplication(settings);
    framework::Response redirect = app->handle(MakeRequest("GET", ""));
    std::string session = redirect.Header("Location").substr(std::string(kScript).size());
    std::string action = ActionOf(app->handle(MakeRequest("GET", session)).body);
    LockTime lock;
    WallTime wall;
    for (auto _ : state) {
        framework::Response response = app->handle(MakeRequest("POST", action, kCalculate));
        state.PauseTiming();
        lock.Pause();
        wall.Pause();
        if (response.status != 200 || response.body.find(".gif") == std::string::npos)
            state.SkipWithError("the calculation did not show its picture");
        action = ActionOf(response.body);
        folder.ClearPictures();
        wall.Resume();
        lock.Resume();
        state.ResumeTiming();
    }
    lock.Report(state, wall.Nanoseconds());
    app->shutdown();
}
BENCHMARK(BM_CalculateThroughHandle)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The handler alone: settings, computation, drawing and tables under the
// lock, then the GIF encoded and written after it.
void BM_CalculateHandler(benchmark::State& state) {
    BenchFolder folder;
    TformMain page;
    page.IWAppFormCreate();
    page.IWEdit4.Text = "1987";
    page.IWComboBox1.ItemIndex = 3;
    page.IWEdit2.Text = "17";
    page.IWEdit3.Text = "4:25";
    page.IWComboBox8.ItemIndex = 1;
    page.IWEdit1.Text = "55.45";
    page.IWComboBox12.ItemIndex = 0;
    page.IWEdit6.Text = "37.37";
    page.IWComboBox13.ItemIndex = 0;
    page.IWEdit7.Text = "3";
    page.IWComboBox14.ItemIndex = 0;
    page.IWComboBox15.ItemIndex = 4;
    page.IWComboBox5.ItemIndex = 1;
    LockTime lock;
    WallTime wall;
    for (auto _ : state) {
        page.IWButton1Click();
        state.PauseTiming();
        lock.Pause();
        wall.Pause();
        folder.ClearPictures();
        wall.Resume();
        lock.Resume();
        state.ResumeTiming();
    }
    lock.Report(state, wall.Nanoseconds());
    page.IWAppFormDestroy();
}
BENCHMARK(BM_CalculateHandler)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The computation part of the handler: the chart with the "All" set, and its aspects.
void BM_ComputationOfTheCalculation(benchmark::State& state) {
    BenchFolder folder;
    TformMain page;
    page.IWAppFormCreate();
    page.IWComboBox15.ItemIndex = 4;
    page.IWButton1Click();
    TChartData& chart = *page.Charts[0];
    std::lock_guard lock(PageCalcLock);
    for (auto _ : state) {
        page.AspList->Clear();
        ComputeChart(chart, 0, 1);
        FindAspects(chart, 0, 1, true, 3, *page.AspList, false, akBodyPair, true, false);
        benchmark::DoNotOptimize(chart.GeoLon);
    }
    page.IWAppFormDestroy();
}
BENCHMARK(BM_ComputationOfTheCalculation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
