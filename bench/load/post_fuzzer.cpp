#include "post_fuzzer.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "page_reading.h"
#include "visitor_road.h"

namespace natal::load {
namespace {

using Clock = std::chrono::steady_clock;

// Texts that would show as markup or break out of an attribute or the script
// when rendered unescaped: each carries the marker "x-fuzz".
const std::vector<std::string> kHostileTexts = {
    "<x-fuzz>",
    "\"><x-fuzz-a>",
    "' x-fuzz-sq='1",
    "\" x-fuzz-attr=\"1",
    "</script><x-fuzz-s>",
    "</textarea><x-fuzz-t>",
    "<!--<x-fuzz-c>-->",
    "&lt;x-fuzz-e&gt;&amp;",
    "\\u003cx-fuzz-u>",
    "\xE2\x80\xA8<x-fuzz-ls>\xE2\x80\xA9",
    "javascript:alert('x-fuzz')",
    "${x-fuzz}%s%n%x",
};

// Numbers at and beyond every range.
const std::vector<std::string> kHugeNumbers = {
    "2147483647",
    "2147483648",
    "-2147483649",
    "99999999999999999999999",
    "1e308",
    "-1e308",
    "1e309",
    "4.9e-324",
    "nan",
    "inf",
    "-inf",
    "0x7fffffff",
    "1.7976931348623157e308",
    "000000000000000000001",
    "12:99",
    "99:99",
    "-0:00",
    "1:1:1",
    "89.59",
    "90.01",
    "180.01",
    "-180.00",
    "14.00",
    "-14.00",
    "99999.99999",
    "0",
    "-0",
    "",
    " ",
    "1,5",
    "1.5.5",
};

// List values that are no offered index.
const std::vector<std::string> kBadIndices = {
    "-1",  "-2", "99",  "99999", "2147483648", "-2147483649", "1.5",
    "abc", "",   "0x1", "+1",    " 1",         "1e2",         "%00",
};

// Broken encodings and raw bytes.
const std::vector<std::string> kBrokenEncodings = {
    "%",   "%G1",      "%2",     "%C3%28", "%FF%FE", "%C0%AF", "%ED%A0%80", "%F4%90%80%80",
    "%00", "\x80\xFF", "%E2%82", "+%+",    "==",     "&&&",    "a=1&a=2",
};

const std::vector<std::string> kContentTypes = {
    "text/plain",
    "multipart/form-data; boundary=x",
    "application/json",
    "",
    "application/x-www-form-urlencoded; charset=iso-8859-1",
    "application/x-www-form-urlencoded; charset=utf-8",
    "APPLICATION/X-WWW-FORM-URLENCODED",
    "application/x-www-form-urlencodedx",
};

const std::vector<std::string> kEdits = {"IWEdit1", "IWEdit2", "IWEdit3", "IWEdit4",
                                         "IWEdit5", "IWEdit6", "IWEdit7", "IWEdit8"};
const std::vector<std::string> kLists = {
    "IWComboBox1",  "IWComboBox2",  "IWComboBox3",  "IWComboBox4",  "IWComboBox5",  "IWComboBox6",
    "IWComboBox7",  "IWComboBox8",  "IWComboBox9",  "IWComboBox10", "IWComboBox11", "IWComboBox12",
    "IWComboBox13", "IWComboBox14", "IWComboBox15", "IWComboBox16", "IWComboBox17"};
const std::vector<std::string> kEvents = {"__button=IWButton1",
                                          "__button=IWButton2",
                                          "__button=IWButton3",
                                          "__event=IWCheckBox1&IWCheckBox1=on",
                                          "__event=IWCheckBox1",
                                          "__event=IWComboBox2",
                                          "__event=IWComboBox3",
                                          "__event=IWComboBox4",
                                          "__button=IWButton9",
                                          "__event=IWEdit1",
                                          "__event=__event",
                                          "__button=IWButton1&__event=IWComboBox2",
                                          ""};

std::string PercentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

class Fuzzer {
public:
    Fuzzer(const FuzzConfig& config, std::uint64_t seed)
        : config_(config), random_(seed), connection_(config.target) {}

    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    bool Open() {
        Reply redirect = connection_.Send("GET", config_.script);
        if (redirect.status != 303) return false;
        location_ = PathOf(redirect.Header("location"));
        page_ = connection_.Send("GET", location_);
        return page_.status == 200;
    }

    // A post body of one of the kinds.
    std::string Body() {
        std::string body;
        auto add = [&body](const std::string& field) {
            if (field.empty()) return;
            if (!body.empty()) body += '&';
            body += field;
        };
        switch (Below(7)) {
            case 0:  // hostile texts in edits, with a calculation or a step
                for (int i = 0, n = 1 + Below(4); i < n; ++i)
                    add(Pick(kEdits) + "=" + PercentEncode(Pick(kHostileTexts)));
                add(Pick(kEvents));
                break;
            case 1:  // huge numbers in every edit, then "Calculate!" or a step
                for (const std::string& edit : kEdits)
                    add(edit + "=" + PercentEncode(Pick(kHugeNumbers)));
                add(Below(2) ? "__button=IWButton1" : "__button=IWButton2");
                break;
            case 2:  // out-of-range list values
                add(Pick(kLists) + "=" + Pick(kBadIndices));
                add(Pick(kEvents));
                break;
            case 3:  // broken encodings in names and values
                add(Pick(kEdits) + "=" + Pick(kBrokenEncodings));
                if (Below(2)) add(Pick(kBrokenEncodings) + "=1");
                add(Pick(kEvents));
                break;
            case 4: {  // a valid post, mutated byte by byte
                body = Pick(kEdits) + "=1&" + Pick(kLists) + "=0&" + Pick(kEvents);
                for (int i = 0, n = 1 + Below(6); i < n && !body.empty(); ++i) {
                    std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(body.size())));
                    switch (Below(3)) {
                        case 0: body[at] = static_cast<char>(Below(256)); break;
                        case 1: body.insert(at, 1, static_cast<char>(Below(256))); break;
                        default: body.erase(at, 1); break;
                    }
                }
                break;
            }
            case 5:  // random bytes
                for (int i = 0, n = Below(200); i < n; ++i) body += static_cast<char>(Below(256));
                break;
            default:  // a long text in an edit
                add(Pick(kEdits) + "=" +
                    std::string(static_cast<std::size_t>(500 + Below(20000)), 'x') +
                    PercentEncode("<x-fuzz-long>"));
                add(Pick(kEvents));
                break;
        }
        return body;
    }

    // One request; the failure kind or "".
    std::string Step(FuzzReport& report, std::mutex& mutex) {
        std::string action = ActionOf(page_.body);
        if (action.empty()) return Open() ? "" : "session could not be opened";
        std::string body = Body();
        std::string content_type = "application/x-www-form-urlencoded";
        std::string method = "POST";
        std::string target = action;
        int variant = Below(20);
        if (variant == 0)
            content_type = Pick(kContentTypes);
        else if (variant == 1)
            target = location_;  // a stale copy (copy 0)
        else if (variant == 2)
            method = Below(2) ? "PUT" : "DELETE";
        Reply reply = connection_.Send(method, target, body, content_type);
        std::string failure = JudgeAnswer(reply.status, reply.body);
        {
            std::lock_guard lock(mutex);
            ++report.posts;
            ++report.statuses[reply.status];
            if (AlertOf(reply.body)) ++report.alerts;
            if (!failure.empty() && report.examples.size() < 10)
                report.examples.push_back(method + " " + content_type + " [" + body.substr(0, 200) +
                                          "] -> " + std::to_string(reply.status) + " " + failure);
        }
        if (reply.status == 200 && reply.body.find("id=\"IWForm\"") != std::string::npos)
            page_ = reply;
        if (reply.status == 404 || reply.status == 0) {
            connection_.Close();
            Open();
        }
        // Now and then a fresh visitor, so that the fuzzing starts from every state.
        if (Below(200) == 0) Open();
        return failure;
    }

private:
    const FuzzConfig& config_;
    std::mt19937_64 random_;
    HttpConnection connection_;
    std::string location_;
    Reply page_;
};

}  // namespace

std::string JudgeAnswer(int status, const std::string& body) {
    if (status == 0) return "no answer";
    // The documented answers: the page, the bad post, too large, wrong type,
    // method not allowed, unknown session.
    static const int kDocumented[] = {200, 400, 404, 405, 413, 415};
    bool documented = false;
    for (int allowed : kDocumented) documented = documented || status == allowed;
    if (status == 500 && body == kLimitText) documented = true;
    if (!documented) return "status " + std::to_string(status);
    for (const char* leak : {"<x-fuzz", "x-fuzz-attr=\"", "x-fuzz-sq='", "\xE2\x80\xA8<"})
        if (body.find(leak) != std::string::npos) return std::string("unescaped text ") + leak;
    if (body.find("The request failed") != std::string::npos) return "failure page";
    return "";
}

FuzzReport RunPostFuzz(const FuzzConfig& config) {
    FuzzReport report;
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    const auto start = Clock::now();
    const auto deadline = start + config.duration;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < config.threads; ++t) {
        threads.emplace_back([&, t] {
            Fuzzer fuzzer(config, config.seed * 104729 + t);
            if (!fuzzer.Open()) {
                std::lock_guard lock(mutex);
                ++report.failures["session could not be opened"];
                return;
            }
            while (next.fetch_add(1) < config.posts && Clock::now() < deadline) {
                std::string failure = fuzzer.Step(report, mutex);
                if (!failure.empty()) {
                    std::lock_guard lock(mutex);
                    ++report.failures[failure];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    HttpConnection check(config.target);
    report.host_alive_after = check.Send("GET", config.script).status == 303;
    return report;
}

std::string FormatFuzzReport(const FuzzConfig&, const FuzzReport& report) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line, "posts %zu in %.1f s, pages with an alert %zu\n", report.posts,
                  report.seconds, report.alerts);
    out << line;
    for (const auto& [status, n] : report.statuses) out << "status " << status << ": " << n << "\n";
    for (const auto& [kind, n] : report.failures) out << "FAILURE " << kind << ": " << n << "\n";
    for (const std::string& example : report.examples) out << "  e.g. " << example << "\n";
    out << "host alive after: " << (report.host_alive_after ? "yes" : "NO") << "\n";
    return out.str();
}

}  // namespace natal::load
