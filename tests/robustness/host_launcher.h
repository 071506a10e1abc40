#pragma once
// natal-httpd with the page library as a child process on a free loopback
// port, over a copy of the data folder (so that tests may damage it) and a
// picture folder of its own.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/server_process.h"

namespace natal::robustness {

class HostLauncher {
public:
    // `name` tells the test folders apart.
    explicit HostLauncher(const std::string& name);
    ~HostLauncher();
    HostLauncher(const HostLauncher&) = delete;
    HostLauncher& operator=(const HostLauncher&) = delete;

    std::filesystem::path folder, data, pictures, state;
    unsigned port = 0;
    // The running server's process id, or -1.
    pid_t pid() const { return server_.pid; }

    // Starts the server with these options besides the folders; false when it
    // did not print its address within a few seconds.
    bool Start(const std::vector<std::string>& options = {});
    // Sends the signal and waits (bounded) for the exit; the exit status, or
    // 128 + signal for a killed server, or -1 when it did not end in time.
    int Stop(int signal_number);
    std::string Log() const;

private:
    test_support::ServerProcess server_;
    int log_number_ = 0;
};

// A free TCP port on 127.0.0.1 (for a proxy whose port must be known first).
unsigned FreeLoopbackPort();

}  // namespace natal::robustness
