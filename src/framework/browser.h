#pragma once
// Which browsers the application accepts, read from the User-Agent header:
// Internet Explorer ("MSIE " or "Trident/") for brIE, and every browser of the
// Gecko family ("Mozilla/5.0" with "Gecko", which every current browser sends)
// for brNetscape6, Netscape 6 having been the first of them.

#include <set>
#include <string_view>

#include "framework/server_controller.h"

namespace natal::framework {

bool IsSupportedBrowser(std::string_view user_agent, const std::set<TBrowser>& supported);

}  // namespace natal::framework
