/*
 * Sends one HTTP request over a fresh loopback connection and turns the raw answer into a Reply.
 * Http connects, sends the whole request, collects bytes until the server closes or stays silent
 * too long, then splits head from body. An answer without a complete head leaves the Reply as it
 * was made, with status 0.
 */
#include "support/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <sstream>

namespace natal::test_support {

std::string Reply::Header(const std::string& name) const {
    // Names are stored in lower case, so the caller must ask in lower case. A missing header gives
    // an empty string.
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

namespace {

std::string Dechunk(const std::string& chunked) {
    std::string decoded;
    std::size_t at = 0;
    while (at < chunked.size()) {
        std::size_t end = chunked.find("\r\n", at);
        if (end == std::string::npos) break;
        std::size_t size = std::stoul(chunked.substr(at, end - at), nullptr, 16);
        if (size == 0) break;
        decoded += chunked.substr(end + 2, size);
        // Skips the size line, the data and the CR LF after it. In "5\r\nhello\r\n0\r\n\r\n" the
        // size line ends at 1, the data starts at 3, and the next size line is at 1 + 2 + 5 + 2 =
        // 10, where size 0 ends the loop.
        at = end + 2 + size + 2;
    }
    return decoded;
}

}  // namespace

int Connect(unsigned port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

Reply Http(unsigned port, const std::string& method, const std::string& target,
           const std::string& body, const std::string& agent, const std::string& extra_headers) {
    Reply reply;
    int fd = Connect(port);
    if (fd < 0) return reply;
    std::string request =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!agent.empty()) request += "User-Agent: " + agent + "\r\n";
    if (method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n";
    request += extra_headers + "\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        // send may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a connection closed by the server into an error here instead of a
        // SIGPIPE that would end the test program.
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string raw;
    char buffer[16384];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        // The 20 seconds count anew for each wait, so they bound a silence and not the whole
        // reply.
        if (poll(&ready, 1, 20000) <= 0) break;
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    std::size_t head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos) return reply;
    std::istringstream head(raw.substr(0, head_end));
    std::string line;
    std::getline(head, line);
    // "HTTP/1.1 " takes nine characters, so the three digits of the status start at index 9.
    if (line.size() > 12) reply.status = std::stoi(line.substr(9, 3));
    while (std::getline(head, line)) {
        // getline cuts at the LF and leaves the CR on the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        reply.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    reply.body = raw.substr(head_end + 4);
    if (reply.Header("transfer-encoding") == "chunked") reply.body = Dechunk(reply.body);
    return reply;
}

}  // namespace natal::test_support
