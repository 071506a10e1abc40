#include "host/host_options.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

namespace natal::host {
namespace {

unsigned long long Number(const std::string& name, const std::string& text) {
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--" + name + " needs a whole number, not \"" + text + "\"");
    return value;
}

// One or two hex digits, written as two lower-case ones: "3" is "03".
std::string InstanceTag(const std::string& text) {
    bool hex = !text.empty() && text.size() <= 2;
    for (char c : text) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (!hex)
        throw std::invalid_argument("--instance needs one or two hex digits, not \"" + text + "\"");
    std::string tag = text.size() == 1 ? "0" + text : text;
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

std::string Trim(const std::string& text);

using Setter = std::function<void(HostOptions&, const std::string&)>;

const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters = {
        {"listen", [](HostOptions& o, const std::string& v) { o.listen = v; }},
        {"port",
         [](HostOptions& o, const std::string& v) {
             auto port = Number("port", v);
             if (port > 65535) throw std::invalid_argument("--port must be 0..65535");
             o.port = static_cast<unsigned>(port);
         }},
        {"library", [](HostOptions& o, const std::string& v) { o.library = v; }},
        {"data-dir", [](HostOptions& o, const std::string& v) { o.data_dir = v; }},
        {"picture-dir", [](HostOptions& o, const std::string& v) { o.picture_dir = v; }},
        {"picture-url", [](HostOptions& o, const std::string& v) { o.picture_url = v; }},
        {"script-path", [](HostOptions& o, const std::string& v) { o.script_path = v; }},
        {"workers", [](HostOptions& o, const std::string& v) { o.workers = Number("workers", v); }},
        {"queue-depth",
         [](HostOptions& o, const std::string& v) { o.queue_depth = Number("queue-depth", v); }},
        {"body-limit",
         [](HostOptions& o, const std::string& v) { o.body_limit = Number("body-limit", v); }},
        {"connection-limit",
         [](HostOptions& o, const std::string& v) {
             o.connection_limit = Number("connection-limit", v);
         }},
        {"per-address-limit",
         [](HostOptions& o, const std::string& v) {
             o.per_address_limit = Number("per-address-limit", v);
         }},
        {"timeout", [](HostOptions& o, const std::string& v) { o.timeout = Number("timeout", v); }},
        {"session-limit",
         [](HostOptions& o, const std::string& v) {
             o.session_limit = Number("session-limit", v);
         }},
        {"session-timeout",
         [](HostOptions& o, const std::string& v) {
             auto seconds = Number("session-timeout", v);
             if (seconds == 0 || seconds > 86400)
                 throw std::invalid_argument("--session-timeout must be 1..86400 seconds");
             o.session_timeout = static_cast<unsigned>(seconds);
         }},
        {"sessions-per-address",
         [](HostOptions& o, const std::string& v) {
             o.sessions_per_address = Number("sessions-per-address", v);
             if (o.sessions_per_address == 0)
                 throw std::invalid_argument("--sessions-per-address must be at least 1");
         }},
        {"requests-per-address",
         [](HostOptions& o, const std::string& v) {
             auto requests = Number("requests-per-address", v);
             if (requests == 0 || requests > 32)
                 throw std::invalid_argument("--requests-per-address must be 1..32");
             o.requests_per_address = static_cast<unsigned>(requests);
         }},
        {"trusted-proxy",
         [](HostOptions& o, const std::string& v) {
             std::size_t start = 0;
             while (start <= v.size()) {
                 std::size_t comma = v.find(',', start);
                 if (comma == std::string::npos) comma = v.size();
                 std::string address = Trim(v.substr(start, comma - start));
                 std::string canonical = NumericAddress(address);
                 if (canonical.empty())
                     throw std::invalid_argument(
                         "--trusted-proxy needs numeric IP addresses, not \"" + address + "\"");
                 o.trusted_proxies.push_back(canonical);
                 start = comma + 1;
             }
         }},
        {"instance", [](HostOptions& o, const std::string& v) { o.instance = InstanceTag(v); }},
        {"picture-max-age",
         [](HostOptions& o, const std::string& v) {
             o.picture_max_age = Number("picture-max-age", v);
         }},
        {"access-log",
         [](HostOptions& o, const std::string& v) {
             if (v != "on" && v != "off") throw std::invalid_argument("--access-log is on or off");
             o.access_log = v == "on";
         }},
        {"set",
         [](HostOptions& o, const std::string& v) {
             std::size_t equals = v.find('=');
             if (equals == std::string::npos || equals == 0)
                 throw std::invalid_argument("--set needs NAME=VALUE");
             o.extra_settings.emplace_back(v.substr(0, equals), v.substr(equals + 1));
         }},
    };
    return setters;
}

}  // namespace

std::string NumericAddress(const std::string& text) {
    in_addr v4;
    in6_addr v6;
    char canonical[INET6_ADDRSTRLEN] = "";
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return inet_ntop(AF_INET, &v4, canonical, sizeof canonical);
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        // An IPv4 address seen on an IPv6 socket counts as that IPv4 address.
        if (IN6_IS_ADDR_V4MAPPED(&v6))
            return inet_ntop(AF_INET, &v6.s6_addr[12], canonical, sizeof canonical);
        return inet_ntop(AF_INET6, &v6, canonical, sizeof canonical);
    }
    return {};
}

namespace {

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void Apply(HostOptions& options, const std::string& name, const std::string& value);

void ReadConfigFile(HostOptions& options, const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("cannot read the configuration file " + path);
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument(path + ":" + std::to_string(number) +
                                        ": expected name = value");
        std::string name = Trim(line.substr(0, equals));
        if (name == "config")
            throw std::invalid_argument(path + ": a configuration file cannot name another");
        Apply(options, name, Trim(line.substr(equals + 1)));
    }
}

void Apply(HostOptions& options, const std::string& name, const std::string& value) {
    if (name == "config") return ReadConfigFile(options, value);
    auto setter = Setters().find(name);
    if (setter == Setters().end()) throw std::invalid_argument("unknown option --" + name);
    setter->second(options, value);
}

std::string AsFolder(const std::string& path) {
    std::string folder = std::filesystem::absolute(path).lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

HostOptions ParseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0)
            throw std::invalid_argument("unexpected argument " + argument);
        std::string name = argument.substr(2), value;
        std::size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        } else {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument("--" + name + " needs a value");
            value = arguments[++i];
        }
        Apply(options, name, value);
    }
    return options;
}

void CompleteHostOptions(HostOptions& options) {
    if (options.library.empty()) throw std::invalid_argument("--library is required");
    if (options.workers <= 32)
        throw std::invalid_argument(
            "--workers must be more than 32, the library's limit of requests at once");
    if (options.queue_depth == 0) throw std::invalid_argument("--queue-depth must be at least 1");
    if (options.script_path.empty() || options.script_path[0] != '/' ||
        options.script_path.back() == '/')
        throw std::invalid_argument("--script-path must start with \"/\" and not end with it");
    std::string pictures = PicturePath(options);
    if (pictures.empty() || pictures[0] != '/' || pictures.back() != '/')
        throw std::invalid_argument(
            "--picture-url must be a path or http(s) address ending in \"/\"");
    options.library = std::filesystem::absolute(options.library).string();
    if (!options.data_dir.empty()) options.data_dir = AsFolder(options.data_dir);
    options.picture_dir =
        options.picture_dir.empty()
            ? (options.data_dir.empty() ? AsFolder("Temp") : options.data_dir + "Temp/")
            : AsFolder(options.picture_dir);
}

std::string PicturePath(const HostOptions& options) {
    const std::string& url = options.picture_url;
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    std::size_t path = url.find('/', scheme + 3);
    return path == std::string::npos ? std::string() : url.substr(path);
}

const char* HostUsage() {
    return "usage: natal-httpd --library PATH [options]\n"
           "  --listen ADDR            address to listen on (default 127.0.0.1)\n"
           "  --port N                 port (default 8080; 0 picks a free port and prints it)\n"
           "  --library PATH           the extension library to load\n"
           "  --data-dir DIR           the installation's data folder\n"
           "  --picture-dir DIR        folder of the chart pictures (default DATA-DIR/Temp/)\n"
           "  --picture-url URL        public address of the picture folder (default /exe/Temp/)\n"
           "  --script-path PATH       the application's address (default /exe/orva_natal_chart)\n"
           "  --workers N              worker threads, more than 32 (default 48)\n"
           "  --queue-depth N          requests waiting for a worker (default 256)\n"
           "  --body-limit BYTES       largest request body (default 16384)\n"
           "  --connection-limit N     open connections (default 1024)\n"
           "  --per-address-limit N    open connections per client address (default 64)\n"
           "  --timeout SECONDS        time for a whole request to arrive, and for an idle\n"
           "                           connection (default 30)\n"
           "  --session-limit N        live sessions (default 1000); when full, the session\n"
           "                           idle longest that never got a post makes room\n"
           "  --sessions-per-address N  live sessions of one client address (default 16)\n"
           "  --requests-per-address N  requests of one client address at once, of the 32\n"
           "                           the application serves at once (default 8)\n"
           "  --trusted-proxy ADDR[,ADDR]  reverse proxies whose last X-Forwarded-For entry\n"
           "                           is taken as the client's address (default none)\n"
           "  --session-timeout SECONDS  idle time after which a session is gone (default 600)\n"
           "  --instance HEX           one or two hex digits that begin every session id, for a\n"
           "                           reverse proxy in front of several servers (default none)\n"
           "  --picture-max-age HOURS  pictures older than this are removed (default 24)\n"
           "  --access-log on|off      one line per request on standard error (default on)\n"
           "  --set NAME=VALUE         a further setting for the library\n"
           "  --config FILE            options from a file of \"name = value\" lines\n"
           "  --help                   this text\n";
}

}  // namespace natal::host
