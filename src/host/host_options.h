#pragma once
// The web server's options, from the command line and an optional file of the
// same names ("name = value" lines, "#" comments).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace natal::host {

struct HostOptions {
    std::string listen = "127.0.0.1";
    unsigned port = 8080;  // 0: any free port, printed at start
    std::string library;   // the extension library
    std::string data_dir;
    std::string picture_dir;  // default: data_dir + "Temp/"
    std::string picture_url = "/exe/Temp/";
    std::string script_path = "/exe/orva_natal_chart";
    unsigned workers = 48;  // more than the library's 32 at once
    unsigned queue_depth = 256;
    std::size_t body_limit = 16 * 1024;
    unsigned connection_limit = 1024;
    unsigned per_address_limit = 64;  // open connections of one client address
    unsigned timeout = 30;            // seconds for a whole request, and of inactivity
    std::size_t session_limit = 1000;
    std::size_t sessions_per_address = 16;
    unsigned requests_per_address = 8;  // of the library's 32 at once
    // Reverse proxies whose last X-Forwarded-For entry is taken as the client's address.
    std::vector<std::string> trusted_proxies;
    unsigned session_timeout = 600;  // seconds idle before a session is gone
    std::string instance;            // tag of this instance's session ids: "" or two hex digits
    unsigned picture_max_age = 24;   // hours
    bool access_log = true;
    std::vector<std::pair<std::string, std::string>> extra_settings;  // --set NAME=VALUE
    bool help = false;
};

// Reads the arguments (after the program name); throws std::invalid_argument
// with the reason on a bad option or value.
HostOptions ParseHostOptions(const std::vector<std::string>& arguments);

// Checks the options and completes them: absolute folders ending in "/", the
// default picture folder, the path part of the picture address.
void CompleteHostOptions(HostOptions& options);

// The path under which the pictures are served ("/exe/Temp/" also for an
// absolute picture address).
std::string PicturePath(const HostOptions& options);

const char* HostUsage();

// The canonical text of a numeric IPv4 or IPv6 address ("" when it is none);
// an IPv4-mapped IPv6 address gives its IPv4 form.
std::string NumericAddress(const std::string& text);

}  // namespace natal::host
