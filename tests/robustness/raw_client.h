#pragma once
// A bare TCP client for the tests that send what no well-behaved client
// sends: requests from a chosen loopback address, bytes one at a time,
// endless bodies, odd framing. Every wait is bounded.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>

namespace natal::robustness {

class RawClient {
public:
    // Connects from `source` (any 127.x.y.z: every one is this machine) to the server.
    RawClient(unsigned port, const std::string& source = "127.0.0.1") {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~RawClient() {
        if (fd_ >= 0) close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Sends without waiting; false when nothing could be sent now.
    bool Send(const std::string& bytes) {
        std::size_t sent = 0;
        while (fd_ >= 0 && sent < bytes.size()) {
            ssize_t n =
                send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return fd_ >= 0;
    }

    // Reads what has come, waiting at most `wait` for the first byte and for
    // each next one; `closed` tells whether the server closed the connection.
    std::string Read(std::chrono::milliseconds wait, bool* closed = nullptr) {
        std::string got;
        if (closed) *closed = false;
        char buffer[16384];
        pollfd ready{fd_, POLLIN, 0};
        while (fd_ >= 0 && poll(&ready, 1, static_cast<int>(wait.count())) > 0) {
            ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                if (closed) *closed = true;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int fd_ = -1;
};

// The status of the first answer in `bytes` (0 when there is none).
inline int StatusOf(const std::string& bytes) {
    std::smatch match;
    return std::regex_search(bytes, match, std::regex("^HTTP/1\\.[01] ([0-9]{3})"))
               ? std::stoi(match[1])
               : 0;
}

// The value of a header of the first answer, "" when absent.
inline std::string HeaderOf(const std::string& bytes, const std::string& name) {
    std::smatch match;
    std::string head = bytes.substr(0, bytes.find("\r\n\r\n"));
    return std::regex_search(head, match,
                             std::regex("\r\n" + name + ": ([^\r]*)", std::regex::icase))
               ? match[1].str()
               : "";
}

// How many answers begin in `bytes`.
inline int AnswerCount(const std::string& bytes) {
    int count = 0;
    for (std::size_t at = bytes.find("HTTP/1."); at != std::string::npos;
         at = bytes.find("HTTP/1.", at + 1))
        ++count;
    return count;
}

// One GET on its own connection from `source`; the whole answer (bounded).
inline std::string GetFrom(unsigned port, const std::string& source, const std::string& target,
                           const std::string& extra_headers = {},
                           std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    RawClient client(port, source);
    if (!client.Send(
            "GET " + target +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: Mozilla/5.0 (X11; Linux x86_64; rv:128.0) "
            "Gecko/20100101 Firefox/128.0\r\nConnection: close\r\n" +
            extra_headers + "\r\n"))
        return {};
    return client.Read(wait);
}

inline constexpr const char* kScript = "/exe/orva_natal_chart";

// The path of an answer's Location (the server may write it absolute).
inline std::string LocationOf(const std::string& answer) {
    std::string location = HeaderOf(answer, "Location");
    std::size_t path = location.find(kScript);
    return path == std::string::npos ? location : location.substr(path);
}

// Opens a session from `source`: its address, or "" when refused (`status` tells how).
inline std::string OpenFrom(unsigned port, const std::string& source, int* status = nullptr,
                            const std::string& extra_headers = {}) {
    std::string answer = GetFrom(port, source, kScript, extra_headers);
    if (status) *status = StatusOf(answer);
    return StatusOf(answer) == 303 ? LocationOf(answer) : "";
}

// A post of any form into a session from `source`; the status.
inline int PostFrom(unsigned port, const std::string& source, const std::string& target,
                    const std::string& body, const std::string& extra_headers = {}) {
    RawClient client(port, source);
    client.Send("POST " + target +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n" + extra_headers + "\r\n" + body);
    return StatusOf(client.Read(std::chrono::seconds(10)));
}

}  // namespace natal::robustness
