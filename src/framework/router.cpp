/*
 * Turns a raw request path into a Route and builds such a path back. SessionPath writes the form
 * that RoutePath reads, so a change of segment order or number form has to be made in both.
 * NotFound is the default kind, and each failed test returns with it.
 */
#include "framework/router.h"

#include "framework/random_token.h"

namespace natal::framework {
namespace {

// A copy number: decimal, no sign, no leading zero, at most 18 digits.
bool ParseCopy(std::string_view text, std::uint64_t& copy) {
    // Eighteen digits stay below 10^18, so the sum in copy cannot overflow 64 bits.
    if (text.empty() || text.size() > 18) return false;
    // "0" passes but "07" fails, so one number has one spelling.
    if (text.size() > 1 && text[0] == '0') return false;
    copy = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        copy = copy * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

}  // namespace

Route RoutePath(std::string_view path_info, std::string_view exec_cmd) {
    Route route;
    if (path_info.empty() || path_info == "/") {
        route.kind = Route::Kind::Bare;
        return route;
    }
    std::string prefix = "/" + std::string(exec_cmd) + "/";
    if (exec_cmd.empty() || path_info.substr(0, prefix.size()) != prefix) return route;
    std::string_view rest = path_info.substr(prefix.size());
    std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return route;
    std::string_view id = rest.substr(slash + 1);
    if (!ParseCopy(rest.substr(0, slash), route.copy) || !IsSessionId(id)) return route;
    route.kind = Route::Kind::Session;
    route.session_id = std::string(id);
    return route;
}

std::string SessionPath(std::string_view exec_cmd, std::uint64_t copy,
                        std::string_view session_id) {
    return "/" + std::string(exec_cmd) + "/" + std::to_string(copy) + "/" + std::string(session_id);
}

}  // namespace natal::framework
