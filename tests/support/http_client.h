#pragma once
// A small HTTP/1.1 client for the tests that talk to the real web server on
// loopback: one request per connection, the reply read to the end.

#include <map>
#include <string>

namespace natal::test_support {

inline constexpr const char* Firefox =
    "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";

struct Reply {
    int status = 0;                              // 0 when no reply came
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;                            // chunked bodies decoded
    std::string Header(const std::string& name) const;
};

// A connected loopback socket, or -1.
int Connect(unsigned port);

// One request on its own connection, read to the end (bounded by a time-out).
// A POST body goes as a form; an empty agent sends no User-Agent; extra_headers
// are whole lines, each ended by "\r\n".
Reply Http(unsigned port, const std::string& method, const std::string& target,
           const std::string& body = {}, const std::string& agent = Firefox,
           const std::string& extra_headers = {});

}  // namespace natal::test_support
