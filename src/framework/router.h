#pragma once
// The application's addresses with the session tracked in the path:
// the bare address ("" or "/") and "/{ExecCmd}/{n}/{session id}", where n is the
// number of the rendered copy of the page. Anything else is no address of ours.

#include <cstdint>
#include <string>
#include <string_view>

namespace natal::framework {

struct Route {
    enum class Kind { Bare, Session, NotFound };
    Kind kind = Kind::NotFound;
    std::uint64_t copy = 0;  // n
    std::string session_id;
};

// `path_info` is the raw path below the application's address (no percent-decoding).
Route RoutePath(std::string_view path_info, std::string_view exec_cmd);

// "/{ExecCmd}/{n}/{session id}" for a session's copy n.
std::string SessionPath(std::string_view exec_cmd, std::uint64_t copy, std::string_view session_id);

}  // namespace natal::framework
