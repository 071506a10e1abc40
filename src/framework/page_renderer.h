#pragma once
// The HTML of a page copy and of the framework's own short pages, and the
// headers every one of them carries.

#include <optional>
#include <string>

#include "framework/app_form.h"
#include "framework/http.h"

namespace natal::framework {

struct PageView {
    const TIWAppForm* form = nullptr;
    std::string title;                 // UTF-8
    std::string action;                // the address the form posts to
    std::string nonce;                 // of this response's style and script
    std::optional<std::string> alert;  // UTF-8 text shown as a browser alert
    // The largest body the server takes: the page's script posts no larger
    // form (0: no check).
    std::size_t body_limit = 0;
};

std::string RenderPage(const PageView& view);

// A short page of the framework with one message (UTF-8) and, when `link` is
// given, a link to it.
std::string RenderMessagePage(const std::string& title, const std::string& message,
                              const std::string& link = {});

// A response with the page headers: HTML in UTF-8, no caching, no referrer, no
// sniffing, and a content security policy that admits only this response's
// style and script (`nonce`; empty for a page without them) and pictures from
// this server or `picture_origin`.
Response PageResponse(int status, std::string body, const std::string& nonce,
                      const std::string& picture_origin = {});

// "scheme://host[:port]" of an absolute http(s) address, else "".
std::string OriginOf(const std::string& url);

}  // namespace natal::framework
