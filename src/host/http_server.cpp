#include "host/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <microhttpd.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "framework/client_group.h"
#include "framework/picture_name.h"

namespace natal::host {

// One client connection, from its accept to its close. Guarded by the
// server's connections mutex.
struct ConnectionState {
    using Time = std::chrono::steady_clock::time_point;
    int fd = -1;
    std::string group;  // the client group of the peer (an IPv4 /24, an IPv6 /64)
    // A request is arriving: since the accept, or the end of the previous answer.
    bool arriving = true;
    Time arriving_since = std::chrono::steady_clock::now();
    // No request begun since the accept or the end of the previous answer.
    bool idle = true;
    Time idle_since = arriving_since;
    // An answer is being sent.
    bool answering = false;
    Time answering_since{};
    bool closing = false;  // shut by the server, not yet closed
};

struct RequestContext {
    std::string uri;  // raw, as the client sent it (up to a NUL)
    // Where the target ends in the server library's buffer, which it parses
    // in place: the version follows right after, unless a NUL cut the target.
    const char* raw_uri_end = nullptr;
    std::string path;
    std::string query;
    std::string method;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool seen = false;
    bool for_library = false;
    bool too_large = false;
    std::size_t dropped = 0;  // body bytes after the limit
    bool handed_over = false;
    std::string body;
    std::string remote_addr;
    std::vector<std::pair<std::string, std::string>> headers;
    MHD_Connection* connection = nullptr;

    // Written by the worker, read by the polling thread after `answered`.
    std::atomic<bool> answered{false};
    bool responded = false;
    int status = 500;
    std::vector<std::pair<std::string, std::string>> response_headers;
    std::string response_body;

    int logged_status = 0;
    std::size_t logged_bytes = 0;
};

namespace {

constexpr const char* kStoppingText = "The server is stopping. Please try again later.";
constexpr const char* kTooLargeText = "The form was too large";
constexpr std::size_t kDropAfterRefusal = 1024 * 1024;
// The largest request line and header fields taken: well below the memory of
// a connection (64 KiB), which must also hold the answer's header.
constexpr std::size_t kHeaderLimit = 32 * 1024;
constexpr std::size_t kConnectionMemory = 64 * 1024;

// Every run of 16 or more hex digits becomes "-": no session id, whatever its
// length or instance tag, reaches a log. Control characters and quotes become "?".
std::string Redacted(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && std::isxdigit(static_cast<unsigned char>(text[run]))) ++run;
        if (run - i >= 16) {
            out += '-';
            i = run;
            continue;
        }
        if (run > i) {
            out.append(text, i, run - i);
            i = run;
            continue;
        }
        char c = text[i++];
        out += static_cast<unsigned char>(c) < 0x20 || c == '"' || c == 0x7F ? '?' : c;
    }
    return out;
}

// The error log of libmicrohttpd, limited to a few lines per ten seconds (an
// aborted slow client would otherwise write one each).
void RateLimitedLog(void*, const char* format, va_list arguments) {
    static std::mutex mutex;
    static auto window = std::chrono::steady_clock::now();
    static int lines = 0, dropped = 0;
    std::lock_guard lock(mutex);
    auto now = std::chrono::steady_clock::now();
    if (now - window > std::chrono::seconds(10)) {
        if (dropped) std::fprintf(stderr, "natal-httpd: %d server messages dropped\n", dropped);
        window = now;
        lines = dropped = 0;
    }
    if (++lines > 20) {
        ++dropped;
        return;
    }
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = text;
    bool newline = !line.empty() && line.back() == '\n';
    if (newline) line.pop_back();
    std::fprintf(stderr, "natal-httpd: %s\n", Redacted(line).c_str());
}

size_t KeepEscaped(void*, MHD_Connection*, char* text) { return std::strlen(text); }

void* UriCallback(void* server, const char* uri, MHD_Connection* connection) {
    return static_cast<HttpServer*>(server)->OnUri(uri, connection);
}

MHD_Result RequestCallback(void* server, MHD_Connection* connection, const char*,
                           const char* method, const char* version, const char* upload_data,
                           size_t* upload_data_size, void** context) {
    return static_cast<MHD_Result>(static_cast<HttpServer*>(server)->OnRequest(
        connection, method, version, upload_data, upload_data_size, context));
}

void CompletedCallback(void* server, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    static_cast<HttpServer*>(server)->OnCompleted(context);
}

void ConnectionCallback(void* server, MHD_Connection* connection, void** socket_context,
                        MHD_ConnectionNotificationCode code) {
    static_cast<HttpServer*>(server)->OnConnection(connection, socket_context,
                                                   code == MHD_CONNECTION_NOTIFY_STARTED);
}

ConnectionState* StateOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<ConnectionState*>(info->socket_context) : nullptr;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string TrimmedText(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What the headers say about the body's framing.
struct Framing {
    int lengths = 0, codings = 0;
    std::string length, coding;
};

MHD_Result CollectFraming(void* context, MHD_ValueKind, const char* name, const char* value) {
    auto* framing = static_cast<Framing*>(context);
    std::string lower = Lower(name ? name : "");
    if (lower == "content-length") {
        ++framing->lengths;
        framing->length = TrimmedText(value ? value : "");
    } else if (lower == "transfer-encoding") {
        ++framing->codings;
        framing->coding = Lower(TrimmedText(value ? value : ""));
    }
    return MHD_YES;
}

MHD_Result AddHeaderBytes(void* context, MHD_ValueKind, const char* name, const char* value) {
    *static_cast<std::size_t*>(context) +=
        (name ? std::strlen(name) : 0) + (value ? std::strlen(value) : 0) + 4;
    return MHD_YES;
}

// The bytes of a request's header fields as they came (name, ": ", value, CRLF).
std::size_t HeaderBytes(MHD_Connection* connection) {
    std::size_t bytes = 0;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &AddHeaderBytes, &bytes);
    return bytes;
}

// Why a request's framing is ambiguous ("" when it is not): a body must be
// framed in exactly one way that every proxy on the road reads alike.
std::string AmbiguousFraming(MHD_Connection* connection) {
    Framing framing;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &CollectFraming, &framing);
    if (framing.codings && framing.lengths) return "Content-Length together with Transfer-Encoding";
    if (framing.codings > 1 || (framing.codings && framing.coding != "chunked"))
        return "an unknown transfer coding";
    if (framing.lengths > 1) return "more than one Content-Length";
    if (framing.lengths && (framing.length.empty() || framing.length.size() > 19 ||
                            framing.length.find_first_not_of("0123456789") != std::string::npos))
        return "a malformed Content-Length";
    return {};
}

std::string RandomNonce();

// The answer to a body over the limit: a small page that tells the visitor and
// takes them back to their page, so that what they had is not lost.
struct TooLargeAnswer {
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    TooLargeAnswer() {
        std::string nonce = RandomNonce();
        body = std::string(
                   "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>") +
               kTooLargeText + "</title></head>\n<body><p>" + kTooLargeText +
               ".</p>\n<script nonce=\"" + nonce + "\">alert(\"" + kTooLargeText +
               "\");history.back();</script></body></html>\n";
        headers = {{"Content-Type", "text/html; charset=utf-8"},
                   {"Content-Security-Policy",
                    "default-src 'none'; script-src 'nonce-" + nonce +
                        "'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Cache-Control", "no-store"},
                   {"Referrer-Policy", "no-referrer"},
                   {"Connection", "close"}};
    }
};

std::string RandomNonce() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) got += static_cast<std::size_t>(n);
    }
    static const char digits[] = "0123456789abcdef";
    std::string nonce;
    for (unsigned char b : bytes) {
        nonce += digits[b >> 4];
        nonce += digits[b & 15];
    }
    return nonce;
}

MHD_Result CollectHeader(void* context, MHD_ValueKind, const char* name, const char* value) {
    std::string lower = name ? name : "";
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static_cast<RequestContext*>(context)->headers.emplace_back(lower, value ? value : "");
    return MHD_YES;
}

std::string ClientAddress(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return {};
    char text[INET6_ADDRSTRLEN] = "";
    const sockaddr* address = info->client_addr;
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text,
                  sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
                  sizeof text);
    return text;
}

// The client group of a peer (its IPv4 /24 or IPv6 /64).
std::string GroupOfPeer(MHD_Connection* connection) {
    return framework::ClientGroup(ClientAddress(connection));
}

bool SafeHeader(const char* name, const char* value) {
    if (!name || !value || !*name) return false;
    for (const char* c = name; *c; ++c)
        if (*c == '\r' || *c == '\n' || *c == ':' || *c == ' ') return false;
    for (const char* c = value; *c; ++c)
        if (*c == '\r' || *c == '\n') return false;
    return true;
}

// The library's respond(): the whole answer, once.
int Respond(void* host_context, int status, const ExtPair* headers, size_t header_count,
            const void* body, size_t body_length) {
    auto* request = static_cast<RequestContext*>(host_context);
    if (!request || request->responded) return -1;
    request->responded = true;
    request->status = status >= 100 && status <= 599 ? status : 500;
    for (size_t i = 0; headers && i < header_count; ++i)
        if (SafeHeader(headers[i].name, headers[i].value))
            request->response_headers.emplace_back(headers[i].name, headers[i].value);
    if (body && body_length)
        request->response_body.assign(static_cast<const char*>(body), body_length);
    return 0;
}

}  // namespace

HttpServer::HttpServer(const HostOptions& options, const ExtensionLibrary& library,
                       WorkerPool& workers)
    : options_(options),
      library_(library),
      workers_(workers),
      picture_path_(PicturePath(options)) {}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Start(std::string& error) {
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    const sockaddr* address;
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    if (inet_pton(AF_INET, options_.listen.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<uint16_t>(options_.port));
        address = reinterpret_cast<const sockaddr*>(&v4);
    } else if (inet_pton(AF_INET6, options_.listen.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<uint16_t>(options_.port));
        address = reinterpret_cast<const sockaddr*>(&v6);
        flags |= MHD_USE_IPv6;
    } else {
        error = "--listen needs a numeric IPv4 or IPv6 address, not " + options_.listen;
        return false;
    }
    daemon_ = MHD_start_daemon(
        flags, static_cast<uint16_t>(options_.port), nullptr, nullptr, &RequestCallback, this,
        MHD_OPTION_EXTERNAL_LOGGER, &RateLimitedLog, this,  // first, so that it takes every message
        MHD_OPTION_SOCK_ADDR, address, MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned>(options_.connection_limit), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned>(options_.per_address_limit), MHD_OPTION_CONNECTION_TIMEOUT,
        // Only a backstop: the time-outs are kept by WatchArrivals.
        static_cast<unsigned>(2 * options_.timeout), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        kConnectionMemory, MHD_OPTION_URI_LOG_CALLBACK, &UriCallback, this,
        MHD_OPTION_NOTIFY_COMPLETED, &CompletedCallback, this, MHD_OPTION_NOTIFY_CONNECTION,
        &ConnectionCallback, this, MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscaped, this,
        MHD_OPTION_END);
    if (!daemon_) {
        error = "cannot listen on " + options_.listen + " port " + std::to_string(options_.port);
        return false;
    }
    watcher_ = std::thread([this] { WatchArrivals(); });
    return true;
}

void HttpServer::OnConnection(void* connection, void** socket_context, bool started) {
    std::lock_guard lock(connections_mutex_);
    if (started) {
        auto* state = new ConnectionState;
        auto* handle = static_cast<MHD_Connection*>(connection);
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(handle, MHD_CONNECTION_INFO_CONNECTION_FD);
        state->fd = info ? info->connect_fd : -1;
        state->group = GroupOfPeer(handle);
        connections_.insert(state);
        *socket_context = state;
        MakeRoomFor(state);
        return;
    }
    auto* state = static_cast<ConnectionState*>(*socket_context);
    if (!state) return;
    connections_.erase(state);
    delete state;
    *socket_context = nullptr;
}

void HttpServer::MakeRoomFor(ConnectionState* newcomer) {
    // Connections are scarce when fewer than an eighth of the limit are left.
    const std::size_t limit = options_.connection_limit;
    const std::size_t scarce_from = limit - std::max<std::size_t>(1, limit / 8);
    std::map<std::string, std::size_t> open_by_group;
    std::size_t open = 0;
    for (const ConnectionState* state : connections_)
        if (!state->closing) {
            ++open;
            ++open_by_group[state->group];
        }
    if (open <= scarce_from) return;
    // The oldest idle connection of the group holding the most that has one.
    ConnectionState* oldest = nullptr;
    for (ConnectionState* state : connections_) {
        if (state == newcomer || state->closing || !state->idle || state->fd < 0) continue;
        if (!oldest) {
            oldest = state;
            continue;
        }
        std::size_t held = open_by_group[state->group], oldest_held = open_by_group[oldest->group];
        if (held > oldest_held || (held == oldest_held && state->idle_since < oldest->idle_since))
            oldest = state;
    }
    if (!oldest) return;
    // Shut, not closed: the server library sees the end and closes it itself.
    oldest->closing = true;
    shutdown(oldest->fd, SHUT_RDWR);
}

void HttpServer::WatchArrivals() {
    const auto limit = std::chrono::seconds(options_.timeout);
    const auto period = std::chrono::milliseconds(options_.timeout >= 4 ? 1000 : 250);
    std::unique_lock lock(connections_mutex_);
    while (!watch_stop_) {
        watch_wake_.wait_for(lock, period, [this] { return watch_stop_; });
        if (watch_stop_ || options_.timeout == 0) continue;
        auto now = std::chrono::steady_clock::now();
        // The socket is shut, not closed: the server library sees the end of
        // the connection and closes it itself. An entry is removed, under this
        // lock, before its socket is closed, so the descriptor is still its own.
        // An answer that the client does not take within the time-out ends
        // its connection too.
        for (ConnectionState* state : connections_) {
            bool late = (state->arriving && now - state->arriving_since > limit) ||
                        (state->answering && now - state->answering_since > limit);
            if (late && state->fd >= 0 && !state->closing) {
                // An answer still being sent, or bytes the client left untaken
                // in the socket, would outlive the connection in the system:
                // such a connection is reset rather than closed in order.
                int unsent = 0;
                if (state->answering || (ioctl(state->fd, SIOCOUTQ, &unsent) == 0 && unsent > 0)) {
                    linger reset{1, 0};
                    setsockopt(state->fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                }
                state->arriving = state->answering = false;
                state->closing = true;
                shutdown(state->fd, SHUT_RDWR);
            }
        }
    }
}

unsigned HttpServer::Port() const {
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : options_.port;
}

void HttpServer::Quiesce() {
    if (stopping_.exchange(true) || !daemon_) return;
    // The listening socket is closed at once: a new client is refused rather
    // than left in the backlog until the stop resets it.
    int listening = MHD_quiesce_daemon(daemon_);
    if (listening >= 0) close(listening);
}

bool HttpServer::WaitForRequests(std::chrono::seconds bound) const {
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (handed_to_library_.load() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A moment for the last answers, and the refusals of requests that came
    // after the quiesce, to leave before the connections are closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
}

void HttpServer::Stop() {
    {
        std::lock_guard lock(connections_mutex_);
        watch_stop_ = true;
    }
    watch_wake_.notify_all();
    if (watcher_.joinable()) watcher_.join();
    if (daemon_) MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
}

void* HttpServer::OnUri(const char* uri, void* connection) {
    if (connection)
        if (ConnectionState* state = StateOf(static_cast<MHD_Connection*>(connection))) {
            std::lock_guard lock(connections_mutex_);
            state->idle = false;
        }
    auto* request = new RequestContext;
    request->uri = uri ? uri : "";
    if (uri) request->raw_uri_end = uri + request->uri.size();
    std::size_t question = request->uri.find('?');
    request->path = request->uri.substr(0, question);
    if (question != std::string::npos) request->query = request->uri.substr(question + 1);
    return request;
}

int HttpServer::OnRequest(void* connection_handle, const char* method, const char* version,
                          const char* upload_data, std::size_t* upload_data_size, void** context) {
    auto* connection = static_cast<MHD_Connection*>(connection_handle);
    if (!*context) *context = OnUri("", connection);
    RequestContext& request = *static_cast<RequestContext*>(*context);
    if (!request.seen) {
        request.seen = true;
        request.method = method ? method : "";
        request.connection = connection;
        bool nul_in_target = request.raw_uri_end && version && version != request.raw_uri_end + 1;
        std::string ambiguous =
            nul_in_target ? "a NUL in the target" : AmbiguousFraming(connection);
        if (!ambiguous.empty())
            return QueueText(connection, request, 400, "Bad request: " + ambiguous);
        if (HeaderBytes(connection) + request.uri.size() > kHeaderLimit) {
            SendNow(connection, request, "431 Request Header Fields Too Large",
                    {{"Content-Type", "text/plain; charset=utf-8"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Cache-Control", "no-store"},
                     {"Connection", "close"}},
                    "The request's header fields are too large.\n");
            return MHD_YES;
        }
        const std::string& script = options_.script_path;
        if (request.path.rfind(picture_path_, 0) == 0) return ServePicture(connection, request);
        if (request.path == "/") {
            if (request.method != "GET" && request.method != "HEAD")
                return QueueText(connection, request, 405, "Method not allowed");
            return QueueRedirect(connection, request, script);
        }
        if (request.path == script ||
            (request.path.size() > script.size() && request.path.rfind(script + "/", 0) == 0)) {
            // A body announced beyond the limit is refused before it is read.
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                             MHD_HTTP_HEADER_CONTENT_LENGTH);
            if (length && std::strtoull(length, nullptr, 10) > options_.body_limit)
                return QueueTooLarge(connection, request);
            if (stopping_.load()) return QueueText(connection, request, 503, kStoppingText);
            request.for_library = true;
            return MHD_YES;
        }
        return QueueText(connection, request, 404, "Not found");
    }
    if (request.too_large && !request.for_library) return MHD_NO;  // answered already
    if (!request.for_library) {
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (*upload_data_size) {
        if (request.too_large) {
            // What the client sent before it read the answer is dropped, up
            // to a bound; then the connection is closed.
            request.dropped += *upload_data_size;
            *upload_data_size = 0;
            return request.dropped > kDropAfterRefusal ? MHD_NO : MHD_YES;
        }
        if (request.body.size() + *upload_data_size > options_.body_limit) {
            request.too_large = true;
            *upload_data_size = 0;
            SendTooLargeNow(connection, request);
            return MHD_YES;
        }
        request.body.append(upload_data, *upload_data_size);
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (!request.handed_over) {
        if (request.too_large) return MHD_NO;  // answered already
        request.handed_over = true;
        MarkArrived(connection, false);
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CollectHeader, &request);
        request.remote_addr = ClientOf(connection, request);
        ++handed_to_library_;
        MHD_suspend_connection(connection);
        RequestContext* job = &request;
        bool queued = workers_.TryPush([this, job] {
            RunLibrary(*job);
            job->answered.store(true, std::memory_order_release);
            MHD_resume_connection(job->connection);
        });
        if (!queued) {
            request.responded = true;
            request.status = 503;
            request.response_headers = {{"Content-Type", "text/plain; charset=utf-8"},
                                        {"Retry-After", "1"}};
            request.response_body = "The server is busy. Please try again later.\n";
            request.answered.store(true, std::memory_order_release);
            MHD_resume_connection(connection);
        }
        return MHD_YES;
    }
    if (request.answered.load(std::memory_order_acquire))
        return QueueLibraryAnswer(connection, request);
    return MHD_YES;
}

void HttpServer::MarkArrived(void* connection, bool answering) {
    ConnectionState* state = StateOf(static_cast<MHD_Connection*>(connection));
    if (!state) return;
    std::lock_guard lock(connections_mutex_);
    state->arriving = false;
    state->idle = false;
    if (answering && !state->answering) {
        state->answering = true;
        state->answering_since = std::chrono::steady_clock::now();
    }
}

std::string HttpServer::ClientOf(void* connection, const RequestContext& request) const {
    std::string peer = ClientAddress(static_cast<MHD_Connection*>(connection));
    std::string canonical = NumericAddress(peer);
    if (canonical.empty()) return peer;
    bool trusted = false;
    for (const std::string& proxy : options_.trusted_proxies)
        trusted = trusted || proxy == canonical;
    if (!trusted) return canonical;
    // The proxy appends the address it saw to the list; only that last entry
    // is its own word, the ones before came from the client.
    const std::string* forwarded = nullptr;
    for (const auto& [name, value] : request.headers)
        if (name == "x-forwarded-for") forwarded = &value;
    if (!forwarded) return canonical;
    std::size_t comma = forwarded->rfind(',');
    std::string last = NumericAddress(
        TrimmedText(comma == std::string::npos ? *forwarded : forwarded->substr(comma + 1)));
    return last.empty() ? canonical : last;
}

void HttpServer::RunLibrary(RequestContext& request) const {
    std::vector<ExtPair> headers;
    headers.reserve(request.headers.size());
    for (const auto& [name, value] : request.headers)
        headers.push_back({name.c_str(), value.c_str()});
    std::string path_info = request.path.substr(options_.script_path.size());
    ExtControlBlock block{};
    block.struct_size = sizeof block;
    block.abi_version = EXT_ABI_VERSION;
    block.host_ctx = &request;
    block.method = request.method.c_str();
    block.script_name = options_.script_path.c_str();
    block.path_info = path_info.c_str();
    block.query_string = request.query.c_str();
    block.remote_addr = request.remote_addr.c_str();
    block.headers = headers.data();
    block.header_count = headers.size();
    block.body = reinterpret_cast<const unsigned char*>(request.body.data());
    block.body_len = request.body.size();
    block.respond = &Respond;
    library_.HandleRequest(&block);
    if (!request.responded) {
        request.responded = true;
        request.status = 500;
        request.response_headers = {{"Content-Type", "text/plain; charset=utf-8"}};
        request.response_body = "The application gave no answer.\n";
    }
}

int HttpServer::QueueLibraryAnswer(void* connection, RequestContext& request) {
    MHD_Response* response = MHD_create_response_from_buffer(
        request.response_body.size(), request.response_body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    for (const auto& [name, value] : request.response_headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    // While stopping, the last answer on each connection: no request follows it.
    if (stopping_.load()) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    MarkArrived(connection);
    MHD_Result queued =
        MHD_queue_response(static_cast<MHD_Connection*>(connection), request.status, response);
    MHD_destroy_response(response);
    request.logged_status = request.status;
    request.logged_bytes = request.response_body.size();
    return queued;
}

int HttpServer::QueueTooLarge(void* connection, RequestContext& request) {
    TooLargeAnswer answer;
    MHD_Response* response = MHD_create_response_from_buffer(answer.body.size(), answer.body.data(),
                                                             MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    for (const auto& [name, value] : answer.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    MarkArrived(connection);
    MHD_Result queued = MHD_queue_response(static_cast<MHD_Connection*>(connection), 413, response);
    MHD_destroy_response(response);
    request.logged_status = 413;
    request.logged_bytes = answer.body.size();
    return queued;
}

void HttpServer::SendTooLargeNow(void* connection, RequestContext& request) {
    TooLargeAnswer answer;
    SendNow(connection, request, "413 Content Too Large", answer.headers, answer.body);
}

void HttpServer::SendNow(void* connection, RequestContext& request, const std::string& status,
                         const std::vector<std::pair<std::string, std::string>>& headers,
                         const std::string& body) {
    // The server library takes an answer only before a body or after its end,
    // and builds it in the connection's memory, which a request's headers may
    // have filled. Such an answer goes straight to the socket (nothing else is
    // being sent on it while a request arrives), followed by the end of our
    // side, so the client sees it at once.
    const MHD_ConnectionInfo* info = MHD_get_connection_info(
        static_cast<MHD_Connection*>(connection), MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info) return;
    std::string bytes = "HTTP/1.1 " + status + "\r\n";
    for (const auto& [name, value] : headers) bytes += name + ": " + value + "\r\n";
    bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::size_t sent = 0;
    for (int tries = 0; tries < 100 && sent < bytes.size(); ++tries) {
        ssize_t n = send(info->connect_fd, bytes.data() + sent, bytes.size() - sent,
                         MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
    }
    shutdown(info->connect_fd, SHUT_WR);
    MarkArrived(connection);
    request.too_large = true;
    request.logged_status = std::atoi(status.c_str());
    request.logged_bytes = body.size();
}

int HttpServer::QueueRedirect(void* connection, RequestContext& request,
                              const std::string& location) {
    std::string body = "See " + location + "\n";
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Location", location.c_str());
    MHD_add_response_header(response, "Content-Type", "text/plain; charset=utf-8");
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MarkArrived(connection);
    MHD_Result queued = MHD_queue_response(static_cast<MHD_Connection*>(connection), 302, response);
    MHD_destroy_response(response);
    request.logged_status = 302;
    request.logged_bytes = body.size();
    return queued;
}

int HttpServer::QueueText(void* connection, RequestContext& request, int status,
                          const std::string& text) {
    std::string body = text + "\n";
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", "text/plain; charset=utf-8");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Cache-Control", "no-store");
    if (status == 405) MHD_add_response_header(response, "Allow", "GET, HEAD");
    if (status == 503) MHD_add_response_header(response, "Retry-After", "1");
    // After a refused framing nothing more on the connection can be trusted.
    if (status == 503 || status == 400)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    MarkArrived(connection);
    MHD_Result queued =
        MHD_queue_response(static_cast<MHD_Connection*>(connection), status, response);
    MHD_destroy_response(response);
    request.logged_status = status;
    request.logged_bytes = body.size();
    return queued;
}

int HttpServer::ServePicture(void* connection, RequestContext& request) {
    if (request.method != "GET" && request.method != "HEAD")
        return QueueText(connection, request, 405, "Method not allowed");
    std::string name = request.path.substr(picture_path_.size());
    if (!framework::IsPictureName(name)) return QueueText(connection, request, 404, "Not found");
    int folder = open(options_.picture_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return QueueText(connection, request, 404, "Not found");
    // Non-blocking: a FIFO or device with a picture name must not hold up the
    // thread that serves every connection; only a regular file is served.
    int file =
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    close(folder);
    struct stat info;
    if (file < 0 || fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (file >= 0) close(file);
        return QueueText(connection, request, 404, "Not found");
    }
    MarkArrived(connection);
    MHD_Response* response = MHD_create_response_from_fd(static_cast<uint64_t>(info.st_size), file);
    if (!response) {
        close(file);
        return MHD_NO;
    }
    bool gif = name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0;
    MHD_add_response_header(response, "Content-Type", gif ? "image/gif" : "image/jpeg");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_Result queued =
        MHD_queue_response(static_cast<MHD_Connection*>(connection), MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    request.logged_status = 200;
    request.logged_bytes = static_cast<std::size_t>(info.st_size);
    return queued;
}

void HttpServer::OnCompleted(void** context) {
    auto* request = static_cast<RequestContext*>(*context);
    if (!request) return;
    *context = nullptr;
    if (options_.access_log && request->logged_status) {
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - request->started);
        std::string address = request->remote_addr.empty() && request->connection
                                  ? ClientAddress(request->connection)
                                  : request->remote_addr;
        std::fprintf(stderr, "%s \"%s %s\" %d %zu %lldms\n", address.c_str(),
                     Redacted(request->method).c_str(), Redacted(request->path).c_str(),
                     request->logged_status, request->logged_bytes,
                     static_cast<long long>(elapsed.count()));
    }
    if (request->handed_over) --handed_to_library_;
    if (request->connection)
        if (ConnectionState* state = StateOf(request->connection)) {
            std::lock_guard lock(connections_mutex_);
            state->arriving = state->idle = true;
            state->answering = false;
            state->arriving_since = state->idle_since = std::chrono::steady_clock::now();
        }
    delete request;
}

}  // namespace natal::host
