/*
 * Tests the User-Agent for fixed, case-sensitive parts; an empty set of browsers accepts nobody.
 */
#include "framework/browser.h"

namespace natal::framework {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool IsSupportedBrowser(std::string_view user_agent, const std::set<TBrowser>& supported) {
    bool internet_explorer = Contains(user_agent, "MSIE ") || Contains(user_agent, "Trident/");
    // One header can pass both tests: an agent with "Mozilla/5.0", "Trident/" and "like Gecko" is
    // accepted for either browser.
    bool gecko_family = user_agent.rfind("Mozilla/5.0", 0) == 0 && Contains(user_agent, "Gecko");
    return (supported.count(TBrowser::brIE) && internet_explorer) ||
           (supported.count(TBrowser::brNetscape6) && gecko_family);
}

}  // namespace natal::framework
