// natal-load: drives the running web server on a loopback address.
//
//   natal-load road     --port P [--visitors N] [--seconds S] [--host-pid PID]
//                       [--remove-pictures-from DIR] [--max-roads N] [--seed N]
//   natal-load sessions --port P [--count N] [--wait S] --host-pid PID
//   natal-load postfuzz --port P [--posts N] [--seed N]
//   natal-load guess    --port P [--tries N]
//
// Every loop is bounded in count and time; only 127.0.0.0/8 and ::1 are driven.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "post_fuzzer.h"
#include "session_flood.h"
#include "session_guess.h"
#include "visitor_road.h"

namespace {

using namespace natal::load;

struct Arguments {
    std::string mode;
    std::map<std::string, std::string> values;
    long Number(const std::string& name, long fallback) const {
        auto found = values.find(name);
        return found == values.end() ? fallback : std::stol(found->second);
    }
    std::string Text(const std::string& name, const std::string& fallback) const {
        auto found = values.find(name);
        return found == values.end() ? fallback : found->second;
    }
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    if (argc < 2)
        throw std::invalid_argument("a mode is needed: road, sessions, postfuzz or guess");
    arguments.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc)
            throw std::invalid_argument("expected --name value: " + name);
        arguments.values[name.substr(2)] = argv[++i];
    }
    return arguments;
}

Target TargetOf(const Arguments& arguments) {
    Target target;
    target.address = arguments.Text("address", "127.0.0.1");
    target.port = static_cast<unsigned>(arguments.Number("port", 8080));
    if (!IsLoopback(target.address))
        throw std::invalid_argument("only loopback addresses: " + target.address);
    return target;
}

int Run(const Arguments& arguments) {
    if (arguments.mode == "road") {
        RoadConfig config;
        config.target = TargetOf(arguments);
        config.script = arguments.Text("script", kScript);
        config.visitors = static_cast<unsigned>(arguments.Number("visitors", 1));
        config.duration = std::chrono::seconds(arguments.Number("seconds", 60));
        config.max_roads_per_visitor =
            static_cast<std::size_t>(arguments.Number("max-roads", 1000000));
        config.seed = static_cast<std::uint64_t>(arguments.Number("seed", 1));
        config.host_pid = static_cast<int>(arguments.Number("host-pid", 0));
        config.remove_pictures_from = arguments.Text("remove-pictures-from", "");
        if (config.visitors == 0 || config.visitors > 1024)
            throw std::invalid_argument("--visitors 1..1024");
        if (config.duration.count() < 1 || config.duration.count() > 3600)
            throw std::invalid_argument("--seconds 1..3600");
        RoadReport report = RunRoads(config);
        std::fputs(FormatReport(config, report).c_str(), stdout);
        return 0;
    }
    if (arguments.mode == "sessions") {
        FloodConfig config;
        config.target = TargetOf(arguments);
        config.script = arguments.Text("script", kScript);
        config.sessions = static_cast<std::size_t>(arguments.Number("count", 10000));
        config.wait = std::chrono::seconds(arguments.Number("wait", 120));
        config.host_pid = static_cast<int>(arguments.Number("host-pid", 0));
        if (config.sessions > 100000) throw std::invalid_argument("--count at most 100000");
        if (config.wait.count() > 3600) throw std::invalid_argument("--wait at most 3600");
        FloodReport report = RunSessionFlood(config);
        std::fputs(FormatFloodReport(config, report).c_str(), stdout);
        return report.Returned() ? 0 : 1;
    }
    if (arguments.mode == "postfuzz") {
        FuzzConfig config;
        config.target = TargetOf(arguments);
        config.script = arguments.Text("script", kScript);
        config.posts = static_cast<std::size_t>(arguments.Number("posts", 20000));
        config.seed = static_cast<std::uint64_t>(arguments.Number("seed", 1));
        config.duration = std::chrono::seconds(arguments.Number("seconds", 600));
        if (config.posts > 10000000) throw std::invalid_argument("--posts at most 10000000");
        FuzzReport report = RunPostFuzz(config);
        std::fputs(FormatFuzzReport(config, report).c_str(), stdout);
        return report.Clean() ? 0 : 1;
    }
    if (arguments.mode == "guess") {
        GuessConfig config;
        config.target = TargetOf(arguments);
        config.script = arguments.Text("script", kScript);
        config.tries = static_cast<std::size_t>(arguments.Number("tries", 1000000));
        config.duration = std::chrono::seconds(arguments.Number("seconds", 900));
        if (config.tries > 100000000) throw std::invalid_argument("--tries at most 100000000");
        GuessReport report = RunSessionGuess(config);
        std::fputs(FormatGuessReport(config, report).c_str(), stdout);
        return report.found == 0 && report.other_statuses.empty() ? 0 : 1;
    }
    throw std::invalid_argument("unknown mode " + arguments.mode);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "natal-load: %s\n", error.what());
        return 2;
    }
}
