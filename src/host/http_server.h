#pragma once
// The HTTP side of the web server on libmicrohttpd: one polling thread (epoll)
// reads requests; a request for the application is handed to a worker thread
// by suspending its connection, and the worker's answer resumes it. The
// picture folder is served directly. Slow or idle clients cost a socket, not
// a thread.

#include <atomic>
#include <chrono>
#include <string>

#include "host/extension_library.h"
#include "host/host_options.h"
#include "host/worker_pool.h"

struct MHD_Daemon;

namespace natal::host {

struct RequestContext;

class HttpServer {
public:
    HttpServer(const HostOptions& options, const ExtensionLibrary& library, WorkerPool& workers);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    bool Start(std::string& error);
    unsigned Port() const;
    // Stops accepting new connections; from now on a request for the library
    // that was not handed over yet is answered 503 and its connection closed,
    // so that the requests in flight can drain even under load.
    void Quiesce();
    // Waits until every request handed to the library has been answered; false
    // when `bound` passed first.
    bool WaitForRequests(std::chrono::seconds bound) const;
    void Stop();

    // libmicrohttpd's callbacks, public only for the C wrappers.
    int OnRequest(void* connection, const char* method, const char* upload_data,
                  std::size_t* upload_data_size, void** context);
    void* OnUri(const char* uri);
    void OnCompleted(void** context);

private:
    int ServePicture(void* connection, RequestContext& request);
    int QueueText(void* connection, RequestContext& request, int status, const std::string& text);
    int QueueLibraryAnswer(void* connection, RequestContext& request);
    void RunLibrary(RequestContext& request) const;

    const HostOptions& options_;
    const ExtensionLibrary& library_;
    WorkerPool& workers_;
    std::string picture_path_;
    MHD_Daemon* daemon_ = nullptr;
    std::atomic<int> handed_to_library_{0};
    std::atomic<bool> stopping_{false};
};

}  // namespace natal::host
