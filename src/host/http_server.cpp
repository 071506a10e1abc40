#include "host/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "framework/picture_name.h"

namespace natal::host {

// One request, from its first line to its completion.
struct RequestContext {
    std::string uri;  // raw, as the client sent it
    std::string path;
    std::string query;
    std::string method;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool seen = false;
    bool for_library = false;
    bool too_large = false;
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
    std::fputs("natal-httpd: ", stderr);
    std::vfprintf(stderr, format, arguments);
}

size_t KeepEscaped(void*, MHD_Connection*, char* text) { return std::strlen(text); }

void* UriCallback(void* server, const char* uri, MHD_Connection*) {
    return static_cast<HttpServer*>(server)->OnUri(uri);
}

MHD_Result RequestCallback(void* server, MHD_Connection* connection, const char*, const char* method,
                           const char*, const char* upload_data, size_t* upload_data_size,
                           void** context) {
    return static_cast<MHD_Result>(static_cast<HttpServer*>(server)->OnRequest(
        connection, method, upload_data, upload_data_size, context));
}

void CompletedCallback(void* server, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    static_cast<HttpServer*>(server)->OnCompleted(context);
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
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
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
    if (body && body_length) request->response_body.assign(static_cast<const char*>(body), body_length);
    return 0;
}

// The path for the access log: session ids (32 hex digits) are left out.
std::string LoggedPath(const std::string& path) {
    std::string logged;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        bool id = segment.size() == 32 &&
                  segment.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        logged += id ? "-" : segment;
        if (end < path.size()) logged += '/';
        start = end + 1;
    }
    for (char& c : logged)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == 0x7F) c = '?';
    return logged;
}

}  // namespace

HttpServer::HttpServer(const HostOptions& options, const ExtensionLibrary& library, WorkerPool& workers)
    : options_(options), library_(library), workers_(workers), picture_path_(PicturePath(options)) {}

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
        MHD_OPTION_SOCK_ADDR, address,
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(options_.connection_limit),
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(options_.per_address_limit),
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(options_.timeout),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(64 * 1024),
        MHD_OPTION_URI_LOG_CALLBACK, &UriCallback, this,
        MHD_OPTION_NOTIFY_COMPLETED, &CompletedCallback, this,
        MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscaped, this,
        MHD_OPTION_END);
    if (!daemon_) {
        error = "cannot listen on " + options_.listen + " port " + std::to_string(options_.port);
        return false;
    }
    return true;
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
    if (daemon_) MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
}

void* HttpServer::OnUri(const char* uri) {
    auto* request = new RequestContext;
    request->uri = uri ? uri : "";
    std::size_t question = request->uri.find('?');
    request->path = request->uri.substr(0, question);
    if (question != std::string::npos) request->query = request->uri.substr(question + 1);
    return request;
}

int HttpServer::OnRequest(void* connection_handle, const char* method, const char* upload_data,
                          std::size_t* upload_data_size, void** context) {
    auto* connection = static_cast<MHD_Connection*>(connection_handle);
    if (!*context) *context = OnUri("");
    RequestContext& request = *static_cast<RequestContext*>(*context);
    if (!request.seen) {
        request.seen = true;
        request.method = method ? method : "";
        request.connection = connection;
        const std::string& script = options_.script_path;
        if (request.path.rfind(picture_path_, 0) == 0) return ServePicture(connection, request);
        if (request.path == script ||
            (request.path.size() > script.size() && request.path.rfind(script + "/", 0) == 0)) {
            // A body announced beyond the limit is refused before it is read.
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                             MHD_HTTP_HEADER_CONTENT_LENGTH);
            if (length && std::strtoull(length, nullptr, 10) > options_.body_limit)
                return QueueText(connection, request, 413, "Request body too large");
            if (stopping_.load()) return QueueText(connection, request, 503, kStoppingText);
            request.for_library = true;
            return MHD_YES;
        }
        return QueueText(connection, request, 404, "Not found");
    }
    if (!request.for_library) {
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (*upload_data_size) {
        if (request.body.size() + *upload_data_size > options_.body_limit) request.too_large = true;
        else request.body.append(upload_data, *upload_data_size);
        *upload_data_size = 0;
        return MHD_YES;
    }
    if (!request.handed_over) {
        if (request.too_large) return QueueText(connection, request, 413, "Request body too large");
        request.handed_over = true;
        request.remote_addr = ClientAddress(connection);
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CollectHeader, &request);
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
            request.response_headers = {{"Content-Type", "text/plain; charset=utf-8"}, {"Retry-After", "1"}};
            request.response_body = "The server is busy. Please try again later.\n";
            request.answered.store(true, std::memory_order_release);
            MHD_resume_connection(connection);
        }
        return MHD_YES;
    }
    if (request.answered.load(std::memory_order_acquire)) return QueueLibraryAnswer(connection, request);
    return MHD_YES;
}

void HttpServer::RunLibrary(RequestContext& request) const {
    std::vector<ExtPair> headers;
    headers.reserve(request.headers.size());
    for (const auto& [name, value] : request.headers) headers.push_back({name.c_str(), value.c_str()});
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
    MHD_Result queued =
        MHD_queue_response(static_cast<MHD_Connection*>(connection), request.status, response);
    MHD_destroy_response(response);
    request.logged_status = request.status;
    request.logged_bytes = request.response_body.size();
    return queued;
}

int HttpServer::QueueText(void* connection, RequestContext& request, int status, const std::string& text) {
    std::string body = text + "\n";
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", "text/plain; charset=utf-8");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Cache-Control", "no-store");
    if (status == 405) MHD_add_response_header(response, "Allow", "GET, HEAD");
    if (status == 503) {
        MHD_add_response_header(response, "Retry-After", "1");
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    }
    MHD_Result queued = MHD_queue_response(static_cast<MHD_Connection*>(connection), status, response);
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
    int file = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    close(folder);
    struct stat info;
    if (file < 0 || fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (file >= 0) close(file);
        return QueueText(connection, request, 404, "Not found");
    }
    MHD_Response* response = MHD_create_response_from_fd(static_cast<uint64_t>(info.st_size), file);
    if (!response) {
        close(file);
        return MHD_NO;
    }
    bool gif = name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0;
    MHD_add_response_header(response, "Content-Type", gif ? "image/gif" : "image/jpeg");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_Result queued = MHD_queue_response(static_cast<MHD_Connection*>(connection), MHD_HTTP_OK, response);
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
                     LoggedPath(request->method).c_str(), LoggedPath(request->path).c_str(),
                     request->logged_status, request->logged_bytes,
                     static_cast<long long>(elapsed.count()));
    }
    if (request->handed_over) --handed_to_library_;
    delete request;
}

}  // namespace natal::host
