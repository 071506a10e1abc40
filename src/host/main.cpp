// natal-httpd: the web server that loads the natal-chart extension library,
// serves its pages and the picture folder, and stops cleanly on SIGTERM/SIGINT.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/extension_library.h"
#include "host/host_options.h"
#include "host/http_server.h"
#include "host/worker_pool.h"

namespace natal::host {
namespace {

// Lifts the soft limit on open files to the hard limit, which needs no privilege. If either call
// fails the process simply keeps the limit it had.
void RaiseOpenFileLimit() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::vector<std::pair<std::string, std::string>> LibrarySettings(const HostOptions& options) {
    std::error_code ignored;
    // With the error code given, a failed read does not throw but leaves the path empty; the
    // folder then becomes "/" and the error file ".err". Normally /opt/natal/natal-httpd gives
    // /opt/natal/ and /opt/natal/natal-httpd.err.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    std::string exe_dir = executable.parent_path().string();
    if (exe_dir.empty() || exe_dir.back() != '/') exe_dir += '/';
    std::vector<std::pair<std::string, std::string>> settings = {
        {EXT_SETTING_DATA_DIR, options.data_dir},
        {EXT_SETTING_PICTURE_DIR, options.picture_dir},
        {EXT_SETTING_PICTURE_URL, options.picture_url},
        {EXT_SETTING_SCRIPT_PATH, options.script_path},
        {EXT_SETTING_HOST_EXE_DIR, exe_dir},
        {EXT_SETTING_ERROR_FILE, executable.string() + ".err"},
        {"session_limit", std::to_string(options.session_limit)},
        {"sessions_per_address", std::to_string(options.sessions_per_address)},
        {"requests_per_address", std::to_string(options.requests_per_address)},
        {"session_timeout_seconds", std::to_string(options.session_timeout)},
        {"instance_tag", options.instance},
        {"picture_max_age_hours", std::to_string(options.picture_max_age)},
        {"body_limit", std::to_string(options.body_limit)},
    };
    // Appended without looking for duplicates, so a name that is also set above reaches the
    // library twice, the extra pair last.
    for (const auto& extra : options.extra_settings) settings.push_back(extra);
    return settings;
}

// Why the folders cannot serve ("" when they can): the data folder must hold
// the atlas, and the picture folder must be a folder the server can write in.
std::string FolderProblem(const HostOptions& options) {
    namespace fs = std::filesystem;
    // Passing this to the checks below keeps them from throwing; a path that cannot be examined
    // then counts as missing.
    std::error_code error;
    if (options.data_dir.empty()) return "--data-dir is required";
    if (!fs::is_directory(options.data_dir, error))
        return "the data folder " + options.data_dir + " does not exist";
    for (const char* atlas : {"towns.ndx", "towns.nd"})
        if (!fs::is_regular_file(fs::path(options.data_dir) / atlas, error))
            return "the data folder " + options.data_dir + " has no atlas (" + atlas +
                   " is missing)";
    const std::string& pictures = options.picture_dir;
    if (!fs::is_directory(pictures, error))
        return "the picture folder " + pictures + " does not exist or is no folder";
    // A file made and removed again: the only test that also holds for root
    // and for a read-only file system.
    std::string probe = pictures + ".natal-httpd-write-test-XXXXXX";
    // mkstemp writes the name it chose over the X's in the string itself, which is how unlink
    // below finds the right file.
    int fd = mkstemp(probe.data());
    if (fd < 0)
        return "the picture folder " + pictures + " cannot be written: " + std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

// Returns the exit status: 0 after help or an orderly stop, 2 for bad options, 1 when the start
// fails. A drain that runs out of time also ends with 1, but through _exit.
int Run(int argc, char** argv) {
    HostOptions options;
    try {
        options = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(HostUsage(), stdout);
            return 0;
        }
        CompleteHostOptions(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "natal-httpd: %s\n%s", error.what(), HostUsage());
        return 2;
    }
    if (std::string problem = FolderProblem(options); !problem.empty()) {
        std::fprintf(stderr, "natal-httpd: cannot start: %s\n", problem.c_str());
        return 1;
    }

    // Before any thread exists: the signals are taken by sigwait below.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    // Threads inherit the mask of the thread that makes them, so the workers and the server's
    // threads block these signals too. An unblocked thread would take SIGTERM with its default
    // action, ending the process without draining.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    // Writing to a connection the peer has closed then fails with an error instead of killing the
    // process.
    signal(SIGPIPE, SIG_IGN);
    // Nothing is opened relative to the starting folder.
    if (chdir("/") != 0) std::perror("natal-httpd: chdir /");
    RaiseOpenFileLimit();

    // Library, workers and server are declared in this order because the server refers to the
    // other two: destruction runs backwards and takes the server first.
    ExtensionLibrary library;
    std::string error;
    if (!library.Load(options.library, LibrarySettings(options), error)) {
        std::fprintf(stderr, "natal-httpd: %s\n", error.c_str());
        return 1;
    }
    WorkerPool workers(options.workers, options.queue_depth);
    HttpServer server(options, library, workers);
    if (!server.Start(error)) {
        std::fprintf(stderr, "natal-httpd: %s\n", error.c_str());
        // The workers are joined before the library is unloaded, as in the normal stop below.
        workers.Stop();
        library.Unload();
        return 1;
    }
    // An address with a colon is IPv6 and needs brackets in a URL: "::1" is printed as "[::1]".
    std::string host =
        options.listen.find(':') == std::string::npos ? options.listen : "[" + options.listen + "]";
    std::printf("natal-httpd: open http://%s:%u%s\n", host.c_str(), server.Port(),
                options.script_path.c_str());
    // Output to a pipe or file is buffered in full, so a parent waiting for this line would not
    // see it without the flush.
    std::fflush(stdout);

    int signal_number = 0;
    sigwait(&stop_signals, &signal_number);
    std::fprintf(stderr, "natal-httpd: stopping (signal %d)\n", signal_number);
    // New work is refused before the wait, otherwise a steady stream of requests could keep the
    // count from reaching zero.
    server.Quiesce();
    if (!server.WaitForRequests(std::chrono::seconds(60))) {
        std::fprintf(stderr, "natal-httpd: requests still running after 60 s; exiting at once\n");
        std::fflush(stderr);
        // A normal return would run the destructors, and the pool's joins its threads, so it would
        // hang on the very request that did not finish.
        _exit(1);
    }
    // The source of jobs goes first, then the threads that run them, and last the library whose
    // code those jobs call.
    server.Stop();
    workers.Stop();
    library.Unload();
    std::fprintf(stderr, "natal-httpd: stopped\n");
    return 0;
}

}  // namespace
}  // namespace natal::host

int main(int argc, char** argv) { return natal::host::Run(argc, argv); }
