/*
 * Turns command-line arguments and configuration files into a HostOptions. ParseHostOptions splits
 * each argument into name and value, and Apply looks the name up in a table of setters or reads a
 * file, whose lines go through Apply again. Values take effect in the order met, so a later
 * single-valued option replaces an earlier one, while --set and --trusted-proxy add to a list.
 * CompleteHostOptions comes after parsing: it checks rules between options and derives the
 * folders. Bad input is reported by throwing std::invalid_argument with a text for the user.
 */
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

// from_chars accepts no leading space or plus sign, and no minus for an unsigned type. Comparing
// end with the end of the text refuses a tail such as in "80x", and a number too large for the
// type comes back as an error.
unsigned long long Number(const std::string& name, const std::string& text) {
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--" + name + " needs a whole number, not \"" + text + "\"");
    return value;
}

// A whole number within [low, high]; anything else is refused with the
// option's name and its range, never cut down to fit.
template <typename Field>
Field Ranged(const std::string& name, const std::string& text, unsigned long long low,
             unsigned long long high) {
    // A failure in Number becomes a flag, so "abc" and an out-of-range value give the same message
    // with the range in it. The cast at the end checks nothing: the range passed in has to fit
    // Field.
    unsigned long long value = 0;
    bool number = true;
    try {
        value = Number(name, text);
    } catch (const std::invalid_argument&) {
        number = false;
    }
    if (!number || value < low || value > high)
        throw std::invalid_argument("--" + name + " must be a whole number from " +
                                    std::to_string(low) + " to " + std::to_string(high) +
                                    ", not \"" + text + "\"");
    return static_cast<Field>(value);
}

// The range of each numeric option.
struct Range {
    // Both bounds are allowed values.
    unsigned long long low, high;
};
// 0 is allowed because it asks for a free port.
constexpr Range kPortRange{0, 65535};
// The low bound is one more than kMaxConcurrentRequests, so a worker is left over when each place
// of the request layer is held by another.
constexpr Range kWorkersRange{33, 4096};
constexpr Range kQueueDepthRange{1, 1000000};
constexpr Range kBodyLimitRange{1024, 16 * 1024 * 1024};
constexpr Range kConnectionLimitRange{16, 1000000};
constexpr Range kPerAddressLimitRange{1, 1000000};
constexpr Range kTimeoutRange{1, 3600};
constexpr Range kSessionLimitRange{1, 10000000};
constexpr Range kSessionTimeoutRange{1, 86400};
constexpr Range kSessionsPerAddressRange{1, 10000000};
// The upper bound equals kMaxConcurrentRequests; a share larger than the whole would have no
// meaning.
constexpr Range kRequestsPerAddressRange{1, 32};
// In hours: 8760 is 365 days of 24.
constexpr Range kPictureMaxAgeRange{1, 8760};

template <typename Field>
std::function<void(HostOptions&, const std::string&)> NumberSetter(const char* name,
                                                                   Field HostOptions::*field,
                                                                   Range range) {
    // Field is deduced from the member pointer, so the value is converted to the type of the
    // option it sets. The name is captured as a bare pointer and must outlive the setter, as the
    // string literals in the table do.
    return [name, field, range](HostOptions& options, const std::string& value) {
        options.*field = Ranged<Field>(name, value, range.low, range.high);
    };
}

// One or two hex digits, written as two lower-case ones: "3" is "03".
std::string InstanceTag(const std::string& text) {
    // The length test comes first, and once hex is false it stays false. The casts to unsigned
    // char are needed because the character functions are undefined for negative values.
    bool hex = !text.empty() && text.size() <= 2;
    for (char c : text) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
    if (!hex)
        throw std::invalid_argument("--instance needs one or two hex digits, not \"" + text + "\"");
    std::string tag = text.size() == 1 ? "0" + text : text;
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

// Declared early because the trusted-proxy setter uses it; the definition follows in the reopened
// unnamed namespace.
std::string Trim(const std::string& text);

using Setter = std::function<void(HostOptions&, const std::string&)>;

// The table is built on the first call and shared afterwards. A new option needs an entry here,
// and its line in HostUsage is written separately.
const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters = {
        {"listen", [](HostOptions& o, const std::string& v) { o.listen = v; }},
        {"port", NumberSetter("port", &HostOptions::port, kPortRange)},
        {"library", [](HostOptions& o, const std::string& v) { o.library = v; }},
        {"data-dir", [](HostOptions& o, const std::string& v) { o.data_dir = v; }},
        {"picture-dir", [](HostOptions& o, const std::string& v) { o.picture_dir = v; }},
        {"picture-url", [](HostOptions& o, const std::string& v) { o.picture_url = v; }},
        {"script-path", [](HostOptions& o, const std::string& v) { o.script_path = v; }},
        {"workers", NumberSetter("workers", &HostOptions::workers, kWorkersRange)},
        {"queue-depth", NumberSetter("queue-depth", &HostOptions::queue_depth, kQueueDepthRange)},
        {"body-limit", NumberSetter("body-limit", &HostOptions::body_limit, kBodyLimitRange)},
        {"connection-limit",
         NumberSetter("connection-limit", &HostOptions::connection_limit, kConnectionLimitRange)},
        {"per-address-limit",
         NumberSetter("per-address-limit", &HostOptions::per_address_limit, kPerAddressLimitRange)},
        {"timeout", NumberSetter("timeout", &HostOptions::timeout, kTimeoutRange)},
        {"session-limit",
         NumberSetter("session-limit", &HostOptions::session_limit, kSessionLimitRange)},
        {"session-timeout",
         NumberSetter("session-timeout", &HostOptions::session_timeout, kSessionTimeoutRange)},
        {"sessions-per-address",
         NumberSetter("sessions-per-address", &HostOptions::sessions_per_address,
                      kSessionsPerAddressRange)},
        {"requests-per-address",
         NumberSetter("requests-per-address", &HostOptions::requests_per_address,
                      kRequestsPerAddressRange)},
        {"trusted-proxy",
         [](HostOptions& o, const std::string& v) {
             std::size_t start = 0;
             // The test is <= so that an empty last item is seen. In a value of nine characters
             // ending in a comma, comma is 8 and start becomes 9; the loop runs once more, finds
             // an empty address and refuses it. An empty value is refused the same way.
             while (start <= v.size()) {
                 std::size_t comma = v.find(',', start);
                 if (comma == std::string::npos) comma = v.size();
                 std::string address = Trim(v.substr(start, comma - start));
                 std::string canonical = NumericAddress(address);
                 if (canonical.empty())
                     throw std::invalid_argument(
                         "--trusted-proxy needs numeric IP addresses, not \"" + address + "\"");
                 // The canonical form is stored, so different spellings of one address become the
                 // same string.
                 o.trusted_proxies.push_back(canonical);
                 start = comma + 1;
             }
         }},
        {"instance", [](HostOptions& o, const std::string& v) { o.instance = InstanceTag(v); }},
        {"picture-max-age",
         NumberSetter("picture-max-age", &HostOptions::picture_max_age, kPictureMaxAgeRange)},
        {"access-log",
         [](HostOptions& o, const std::string& v) {
             if (v != "on" && v != "off") throw std::invalid_argument("--access-log is on or off");
             // Only the exact lower-case words reach this point, so anything but "on" means "off".
             o.access_log = v == "on";
         }},
        {"set",
         [](HostOptions& o, const std::string& v) {
             // The first "=" divides, so "A=b=c" sets A to "b=c". The name may not be empty, but
             // the value may. Repeated names are all kept, in order.
             std::size_t equals = v.find('=');
             if (equals == std::string::npos || equals == 0)
                 throw std::invalid_argument("--set needs NAME=VALUE");
             o.extra_settings.emplace_back(v.substr(0, equals), v.substr(equals + 1));
         }},
    };
    return setters;
}

}  // namespace

// Gives one spelling for each address, or an empty string when the text is not a plain numeric
// one. Host names are not looked up, and a port, brackets or surrounding spaces make it fail, so
// callers trim first.
std::string NumericAddress(const std::string& text) {
    in_addr v4;
    in6_addr v6;
    char canonical[INET6_ADDRSTRLEN] = "";
    // IPv4 is tried first, then IPv6. The buffer has the size for the longer IPv6 text and so
    // serves both.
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

// The carriage return is included because getline removes only the line feed, which leaves one at
// the end of each line of a file with CRLF endings. Text of nothing but blanks becomes empty.
std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Apply and ReadConfigFile call each other, so one has to be declared ahead.
void Apply(HostOptions& options, const std::string& name, const std::string& value);

// Each line is applied as it is read, so options set before a faulty line remain set when it
// throws. Names are written without the leading "--". Relative paths in the file are later
// resolved against the working directory, not the file's folder.
void ReadConfigFile(HostOptions& options, const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("cannot read the configuration file " + path);
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        line = Trim(line);
        // "#" starts a comment only at the beginning of a line; after a value it is part of that
        // value.
        if (line.empty() || line[0] == '#') continue;
        // Only the first "=" divides, so "set = A=b" passes "A=b" to the setter of "set".
        std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument(path + ":" + std::to_string(number) +
                                        ": expected name = value");
        std::string name = Trim(line.substr(0, equals));
        // Refusing this name keeps files from including each other without end.
        if (name == "config")
            throw std::invalid_argument(path + ": a configuration file cannot name another");
        Apply(options, name, Trim(line.substr(equals + 1)));
    }
}

void Apply(HostOptions& options, const std::string& name, const std::string& value) {
    // "config" is handled here and not in the table, because reading a file leads back into Apply.
    // "help" is in neither place, so in a file it counts as an unknown option.
    if (name == "config") return ReadConfigFile(options, value);
    auto setter = Setters().find(name);
    if (setter == Setters().end()) throw std::invalid_argument("unknown option --" + name);
    setter->second(options, value);
}

// The result is absolute and ends in one slash, so a file name can be appended directly: with
// working directory "/srv", "data/./x" becomes "/srv/data/x/". The path is normalised as text
// only, so symbolic links are not resolved.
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
        // Parsing goes on after this, so a bad argument behind --help still throws.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        // rfind with position 0 looks only at the start, which makes it a prefix test.
        if (argument.rfind("--", 0) != 0)
            throw std::invalid_argument("unexpected argument " + argument);
        std::string name = argument.substr(2), value;
        // "--set=A=b" divides at the first "=", giving the name "set" and the value "A=b".
        // "--port=" has an empty value, which the number check refuses.
        std::size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        } else {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument("--" + name + " needs a value");
            // Takes the next argument whatever it looks like, even one starting with "--", and
            // moves i past it.
            value = arguments[++i];
        }
        Apply(options, name, value);
    }
    return options;
}

void CompleteHostOptions(HostOptions& options) {
    if (options.library.empty()) throw std::invalid_argument("--library is required");
    // Compared only now, since either limit may come later on the command line or from a file.
    if (options.per_address_limit > options.connection_limit)
        throw std::invalid_argument("--per-address-limit must not exceed --connection-limit (" +
                                    std::to_string(options.connection_limit) + ")");
    // The empty test comes first because [0] and back() need a character. "/" alone is refused, as
    // it also ends with the slash.
    if (options.script_path.empty() || options.script_path[0] != '/' ||
        options.script_path.back() == '/')
        throw std::invalid_argument("--script-path must start with \"/\" and not end with it");
    // An address with a host but no path gives an empty string here and is refused.
    std::string pictures = PicturePath(options);
    if (pictures.empty() || pictures[0] != '/' || pictures.back() != '/')
        throw std::invalid_argument(
            "--picture-url must be a path or http(s) address ending in \"/\"");
    // With a bare file name dlopen would search the system's library folders; an absolute path
    // names exactly this file.
    options.library = std::filesystem::absolute(options.library).string();
    // This has to come before the picture folder is worked out: data_dir + "Temp/" relies on the
    // slash that AsFolder adds. Without a data folder, "Temp" is taken below the working
    // directory.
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

// The defaults and limits are written out by hand in this text, so a change to an option's default
// or range has to be repeated here.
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
