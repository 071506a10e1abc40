#pragma once
// One HTTP request and its response as the framework sees them: no sockets, so
// the application can be driven in process.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace natal::framework {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method;       // "GET", "POST", ...
    std::string script_name;  // the application's bare address, e.g. "/exe/orva_natal_chart"
    std::string path_info;    // the rest of the path, raw
    std::string query_string;
    std::string remote_addr;
    HeaderList headers;  // names in lower case
    std::string body;

    // The value of a header (name in lower case), or "" when absent.
    std::string Header(std::string_view name) const;
};

struct Response {
    int status = 200;
    HeaderList headers;
    std::string body;

    // The value of a header (case-insensitive name), or "" when absent.
    std::string Header(std::string_view name) const;
    void SetHeader(std::string name, std::string value);
};

}  // namespace natal::framework
