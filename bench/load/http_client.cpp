/*
 * Sends HTTP requests over one kept-alive loopback connection and reads one answer to each. Send
 * puts the request text together, SendRaw allows a second attempt, and Exchange does the work,
 * connecting first when no socket is open. Received bytes collect in pending_, where those beyond
 * the current answer wait for the next call; Close drops them with the socket. Connection failures
 * and timeouts come back in the Reply with status 0, while an address outside loopback makes the
 * constructor throw.
 */
#include "http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace natal::load {
namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The name must be given in lower case, as Exchange stores it: "location" is found, "Location" is
// not. A missing header and an empty one both give an empty string.
std::string Reply::Header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

bool IsLoopback(const std::string& address) {
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

HttpConnection::HttpConnection(Target target, std::chrono::milliseconds wait, std::string source)
    : target_(std::move(target)), wait_(wait), source_(std::move(source)) {
    // Tests the member, because the parameter has already been moved from.
    if (!IsLoopback(target_.address))
        throw std::invalid_argument("only loopback addresses are driven, not " + target_.address);
}

HttpConnection::~HttpConnection() { Close(); }

void HttpConnection::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    // Bytes left from the old connection must not be read as the start of an answer on the next
    // one. In Exchange, raw is this same string, so Close empties it there too.
    pending_.clear();
}

bool HttpConnection::Connect(std::string& failure) {
    Close();
    bool v6 = target_.address.find(':') != std::string::npos;
    fd_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        failure = "socket";
        return false;
    }
    int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int result;
    if (v6) {
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(static_cast<uint16_t>(target_.port));
        inet_pton(AF_INET6, target_.address.c_str(), &address.sin6_addr);
        result = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    } else {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is still 0 at bind, which lets the system choose the local one; only then is
        // the structure refilled with the target's port and address for connect. A source that is
        // not IPv4 loopback is ignored.
        if (!source_.empty() && IsLoopback(source_) &&
            inet_pton(AF_INET, source_.c_str(), &address.sin_addr) == 1)
            bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<uint16_t>(target_.port));
        inet_pton(AF_INET, target_.address.c_str(), &address.sin_addr);
        result = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    if (result != 0) {
        // errno is read before Close, whose own system call could change it.
        failure = std::string("connect: ") + std::strerror(errno);
        Close();
        return false;
    }
    fresh_ = true;
    return true;
}

Reply HttpConnection::Send(const std::string& method, const std::string& target,
                           const std::string& body, const std::string& content_type,
                           const std::string& raw_headers) {
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: " + target_.address + ":" +
                          std::to_string(target_.port) + "\r\nUser-Agent: " + kFirefox + "\r\n" +
                          raw_headers;
    // A POST states its length even when empty, as Content-Length: 0; other methods do so only
    // with a body.
    if (method == "POST" || !body.empty()) {
        if (!content_type.empty()) request += "Content-Type: " + content_type + "\r\n";
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    request += "\r\n" + body;
    return SendRaw(request);
}

Reply HttpConnection::SendRaw(const std::string& bytes) {
    bool retry = false;
    // A retry is asked for only after a failure on a reused connection, which Exchange has closed
    // by then. The second attempt therefore opens a new one and cannot ask for a third.
    Reply reply = Exchange(bytes, retry);
    // A kept-alive connection that the server had closed: once more on a new one.
    if (retry) reply = Exchange(bytes, retry);
    return reply;
}

Reply HttpConnection::Exchange(const std::string& bytes, bool& retry) {
    Reply reply;
    bool reused = fd_ >= 0;
    retry = false;
    if (fd_ < 0 && !Connect(reply.failure)) return reply;
    fresh_ = false;
    for (std::size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            Close();
            retry = reused;
            reply.failure = "send";
            return reply;
        }
        sent += static_cast<std::size_t>(n);
    }
    // One deadline covers the whole answer, so a server that trickles bytes cannot extend the
    // wait.
    auto deadline = std::chrono::steady_clock::now() + wait_;
    std::string& raw = pending_;
    std::size_t head_end = std::string::npos;
    std::size_t need = std::string::npos;  // whole answer length once known
    bool chunked = false;
    bool peer_closed = false;
    char buffer[65536];
    for (;;) {
        if (head_end == std::string::npos) {
            head_end = raw.find("\r\n\r\n");
            if (head_end != std::string::npos) {
                std::size_t line_end = raw.find("\r\n");
                std::string status_line = raw.substr(0, line_end);
                // "HTTP/1.1 200" has 12 characters, with the status code at offset 9.
                if (status_line.size() < 12 || status_line.compare(0, 5, "HTTP/") != 0) {
                    reply.failure = "bad status line";
                    Close();
                    return reply;
                }
                reply.status = std::atoi(status_line.c_str() + 9);
                std::size_t at = line_end + 2;
                while (at < head_end) {
                    // The last header line ends where the blank-line mark begins, so this search
                    // stops at head_end and the next position lies past it, ending the loop.
                    std::size_t end = raw.find("\r\n", at);
                    std::string line = raw.substr(at, end - at);
                    at = end + 2;
                    std::size_t colon = line.find(':');
                    if (colon == std::string::npos) continue;
                    std::size_t value = line.find_first_not_of(' ', colon + 1);
                    reply.headers[Lower(line.substr(0, colon))] =
                        value == std::string::npos ? std::string() : line.substr(value);
                }
                chunked = Lower(reply.Header("transfer-encoding")) == "chunked";
                // With the head ending at 100 and a length of 20, the answer is complete at 100 +
                // 4 + 20 = 124 bytes.
                std::string length = reply.Header("content-length");
                if (!length.empty())
                    need = head_end + 4 + std::stoull(length);
                else if (!chunked)
                    need = std::string::npos;  // to the end of the connection
            }
        }
        if (head_end != std::string::npos) {
            if (need != std::string::npos && raw.size() >= need) break;
            if (chunked) {
                // Decode when the last chunk has arrived.
                std::string decoded;
                // Decoding starts again at the first chunk after each read, so an incomplete pass
                // leaves nothing to undo.
                std::size_t at = head_end + 4;
                bool complete = false;
                while (at < raw.size()) {
                    std::size_t end = raw.find("\r\n", at);
                    if (end == std::string::npos) break;
                    // Chunk sizes are hexadecimal and parsing stops at the first other character:
                    // "1a;x" gives 26.
                    std::size_t size = std::strtoull(raw.c_str() + at, nullptr, 16);
                    if (size == 0) {
                        // The search starts at the line end of the zero chunk, so it finds the
                        // blank line with or without trailer fields between.
                        std::size_t trailer = raw.find("\r\n\r\n", end);
                        if (trailer != std::string::npos || raw.compare(end, 4, "\r\n\r\n") == 0) {
                            complete = true;
                            need = (trailer == std::string::npos ? end : trailer) + 4;
                        }
                        break;
                    }
                    // Waits for the chunk's data and its closing line break: with the size line
                    // ending at 110 and a size of 5, 119 bytes are needed.
                    if (end + 2 + size + 2 > raw.size()) break;
                    decoded += raw.substr(end + 2, size);
                    at = end + 2 + size + 2;
                }
                if (complete) {
                    reply.body = decoded;
                    pending_ = raw.substr(need);
                    if (Lower(reply.Header("connection")) == "close") Close();
                    return reply;
                }
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // The head may already have been parsed, and its status would make a broken answer
            // look whole.
            reply.status = 0;
            reply.failure = "timeout";
            Close();
            return reply;
        }
        pollfd ready{fd_, POLLIN, 0};
        int polled = poll(&ready, 1, static_cast<int>(left.count()));
        // A timeout or an interrupted poll goes back to the top, where the deadline decides.
        if (polled <= 0) continue;
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (head_end != std::string::npos && need == std::string::npos && !chunked) {
                peer_closed = true;  // an answer that lasts to the end of the connection
                break;
            }
            // Must be read before Close empties raw. It also decides the retry: once part of an
            // answer has arrived, the request is not sent again.
            bool nothing = raw.empty();
            Close();
            reply.status = 0;
            reply.failure = nothing ? "closed before answering" : "closed mid-answer";
            retry = reused && nothing;
            return reply;
        }
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    if (need == std::string::npos) need = raw.size();
    // Body and remainder are copied out before pending_ is overwritten or closed, since raw refers
    // to it.
    reply.body = raw.substr(head_end + 4, need - head_end - 4);
    std::string rest = raw.substr(need);
    pending_ = rest;
    if (peer_closed || Lower(reply.Header("connection")) == "close") Close();
    return reply;
}

}  // namespace natal::load
