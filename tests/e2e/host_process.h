#pragma once
// natal-httpd with the page library as a child process on a free loopback
// port, and the small HTTP client for the tests.

#include <filesystem>
#include <string>

#include "support/http_client.h"
#include "support/server_process.h"

namespace natal::e2e {

inline constexpr const char* Script = "/exe/orva_natal_chart";

using test_support::Http;
using test_support::Reply;

class HostProcess {
public:
    HostProcess();
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // A data folder with the committed data, a picture folder and a state folder.
    std::filesystem::path folder, data, pictures, state;
    unsigned port = 0;

    // Starts the server; false when it did not print its address.
    bool Start();
    // SIGTERM; the exit status.
    int Stop();
    std::string Log() const;

private:
    test_support::ServerProcess server_;
};

}  // namespace natal::e2e
