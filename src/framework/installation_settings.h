#pragma once
// The installation's settings as the web server passes them at load time
// (names such as "data_dir", "picture_dir", "picture_url").

#include <map>
#include <string>

#include "framework/application.h"

namespace natal::framework {

class InstallationSettings {
public:
    InstallationSettings() = default;
    explicit InstallationSettings(std::map<std::string, std::string> values)
        : values_(std::move(values)) {}

    std::string Get(const std::string& name, const std::string& fallback = {}) const;
    // A whole number; `fallback` when absent; throws when present and not a number.
    long long GetNumber(const std::string& name, long long fallback) const;
    void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    const std::map<std::string, std::string>& Values() const { return values_; }

    // The framework's own settings read from these: "picture_url", "picture_dir",
    // "picture_max_age_hours", "session_limit", "sessions_per_address",
    // "requests_per_address", "body_limit",
    // "session_timeout_seconds", "instance_tag", "resync_warning",
    // "unsupported_browser_text".
    ApplicationSettings ForApplication() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace natal::framework
