#pragma once
// natal-httpd with the page library as a child process on a free loopback
// port, and a small HTTP client for the tests.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace natal::e2e {

inline constexpr const char* Firefox = "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";
inline constexpr const char* Script = "/exe/orva_natal_chart";

struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string Header(const std::string& name) const;
};

// One request on its own connection, read to the end (bounded by a time-out).
Reply Http(unsigned port, const std::string& method, const std::string& target, const std::string& body = {});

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
    pid_t pid_ = -1;
};

}  // namespace natal::e2e
