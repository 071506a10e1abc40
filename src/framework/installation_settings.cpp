/*
 * Turns a map of setting names and texts into the typed ApplicationSettings. Numbers go through
 * GetNumber, which throws std::invalid_argument on bad text, so one malformed setting stops the
 * whole conversion instead of quietly becoming a default. An absent setting takes the fallback
 * given here or keeps the value ApplicationSettings starts with.
 */
#include "framework/installation_settings.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "framework/extension_abi.h"
#include "framework/random_token.h"

namespace natal::framework {

std::string InstallationSettings::Get(const std::string& name, const std::string& fallback) const {
    auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
}

long long InstallationSettings::GetNumber(const std::string& name, long long fallback) const {
    auto found = values_.find(name);
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12h"; empty text and overflow set the error, and "-5" parses but fails the sign test.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument("The setting " + name + " is not a whole number: " + text);
    return value;
}

ApplicationSettings InstallationSettings::ForApplication() const {
    ApplicationSettings settings;
    settings.picture_url = Get(EXT_SETTING_PICTURE_URL);
    settings.picture_dir = Get(EXT_SETTING_PICTURE_DIR);
    settings.picture_max_age = std::chrono::hours(GetNumber("picture_max_age_hours", 24));
    settings.session_limit = static_cast<std::size_t>(GetNumber("session_limit", 1000));
    settings.sessions_per_address = static_cast<std::size_t>(GetNumber("sessions_per_address", 16));
    // The cap is applied before narrowing to int, so 5000000000 becomes 1048576 instead of
    // wrapping.
    settings.requests_per_address =
        static_cast<int>(std::min<long long>(GetNumber("requests_per_address", 8), 1 << 20));
    if (settings.sessions_per_address == 0 || settings.requests_per_address == 0)
        throw std::invalid_argument(
            "The settings sessions_per_address and requests_per_address must be at least 1");
    settings.body_limit = static_cast<std::size_t>(GetNumber("body_limit", 16 * 1024));
    // Presence is tested first so that an absent timeout keeps its default; negative numbers
    // already throw in GetNumber, which leaves 0 for the check below.
    if (values_.count("session_timeout_seconds")) {
        long long seconds = GetNumber("session_timeout_seconds", 0);
        if (seconds <= 0)
            throw std::invalid_argument("The setting session_timeout_seconds must be at least 1");
        settings.session_timeout = std::chrono::seconds(seconds);
    }
    settings.instance_tag = Get("instance_tag");
    if (!settings.instance_tag.empty() && !IsInstanceTag(settings.instance_tag))
        throw std::invalid_argument("The setting instance_tag must be two lower-case hex digits: " +
                                    settings.instance_tag);
    settings.resync_warning = Get("resync_warning", settings.resync_warning);
    settings.unsupported_browser_text =
        Get("unsupported_browser_text", settings.unsupported_browser_text);
    return settings;
}

}  // namespace natal::framework
