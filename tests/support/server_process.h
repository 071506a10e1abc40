#pragma once
// A server program as a child process: its standard output comes back through
// a pipe (the first line is its address), its standard error goes to a file.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace natal::test_support {

class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts arguments[0] with the arguments; the first line it prints (without
    // its "\n"), or what came of it before `wait` passed without a byte.
    std::string Start(std::vector<std::string> arguments, const std::filesystem::path& log,
                      std::chrono::milliseconds wait);
    // SIGTERM, then Wait().
    int Stop();
    // Sends the signal and waits at most `limit` for the end: the exit status,
    // 128 + the signal, or -1 when it did not end in time (it is then killed).
    int Stop(int signal_number, std::chrono::milliseconds limit);
    // Waits for the server to end: its exit status, or 128 + the signal
    // (-1 when none was started).
    int Wait();
    // SIGKILL to a server still running, and waits for it.
    void Kill();

    pid_t pid = -1;
};

}  // namespace natal::test_support
