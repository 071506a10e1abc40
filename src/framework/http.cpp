/*
 * Looks headers up by a linear scan in which the first match wins, so a missing header and an
 * empty one both come back as "".
 */
#include "framework/http.h"

#include <strings.h>

namespace natal::framework {

std::string Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

std::string Response::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    return {};
}

void Response::SetHeader(std::string name, std::string value) {
    // Names are matched exactly here, so replacing a value needs the spelling it was first set
    // with.
    for (auto& [key, old] : headers)
        if (key == name) {
            old = std::move(value);
            return;
        }
    headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace natal::framework
