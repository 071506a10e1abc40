#pragma once
// A small HTTP/1.1 client for the load driver: one keep-alive connection to a
// loopback address, requests with a bounded wait, Content-Length and chunked
// answers.

#include <chrono>
#include <map>
#include <string>

namespace natal::load {

inline constexpr const char* kFirefox =
    "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";

struct Reply {
    int status = 0;       // 0: no answer (connection failed, closed or timed out)
    std::string failure;  // why there was no answer
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string Header(const std::string& name) const;
};

struct Target {
    std::string address = "127.0.0.1";  // a loopback address only
    unsigned port = 8080;
};

// True for 127.0.0.0/8 and ::1: the driver talks to nothing else.
bool IsLoopback(const std::string& address);

class HttpConnection {
public:
    // `source`: an IPv4 loopback address to connect from ("" = any).
    explicit HttpConnection(Target target,
                            std::chrono::milliseconds wait = std::chrono::seconds(30),
                            std::string source = {});
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Sends one request (reconnecting when the server closed the connection)
    // and reads its answer. `raw_headers` are extra header lines, each ending
    // in "\r\n"; a non-empty content type is sent with a body.
    Reply Send(const std::string& method, const std::string& target, const std::string& body = {},
               const std::string& content_type = "application/x-www-form-urlencoded",
               const std::string& raw_headers = {});
    // Sends bytes as they are (for malformed requests) and reads one answer.
    Reply SendRaw(const std::string& bytes);
    void Close();

private:
    bool Connect(std::string& failure);
    Reply Exchange(const std::string& bytes, bool& retry);

    Target target_;
    std::chrono::milliseconds wait_;
    std::string source_;
    int fd_ = -1;
    bool fresh_ = false;   // nothing sent on this connection yet
    std::string pending_;  // bytes read beyond the last answer
};

}  // namespace natal::load
