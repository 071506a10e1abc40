#pragma once
// The HTTP side of the web server on libmicrohttpd: one polling thread (epoll)
// reads requests; a request for the application is handed to a worker thread
// by suspending its connection, and the worker's answer resumes it. The
// picture folder is served directly. Slow or idle clients cost a socket, not
// a thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/extension_library.h"
#include "host/host_options.h"
#include "host/worker_pool.h"

struct MHD_Daemon;

namespace natal::host {

struct RequestContext;
struct ConnectionState;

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
    int OnRequest(void* connection, const char* method, const char* version,
                  const char* upload_data, std::size_t* upload_data_size, void** context);
    void* OnUri(const char* uri, void* connection);
    void OnCompleted(void** context);
    void OnConnection(void* connection, void** socket_context, bool started);

private:
    int ServePicture(void* connection, RequestContext& request);
    int QueueText(void* connection, RequestContext& request, int status, const std::string& text);
    int QueueTooLarge(void* connection, RequestContext& request);
    void SendTooLargeNow(void* connection, RequestContext& request);
    // Sends a whole answer ("431 Request Header Fields Too Large") straight to
    // the socket and ends the connection after it.
    void SendNow(void* connection, RequestContext& request, const std::string& status,
                 const std::vector<std::pair<std::string, std::string>>& headers,
                 const std::string& body);
    int QueueRedirect(void* connection, RequestContext& request, const std::string& location);
    // The request has arrived; with `answering`, its answer is being sent
    // from now on (and must be taken within the time-out).
    void MarkArrived(void* connection, bool answering = true);
    // When connections are scarce, closes the oldest idle connection of the
    // client group holding the most (with the connections mutex held).
    void MakeRoomFor(ConnectionState* newcomer);
    std::string ClientOf(void* connection, const RequestContext& request) const;
    // Cuts connections whose request has not arrived whole within the time-out.
    void WatchArrivals();
    int QueueLibraryAnswer(void* connection, RequestContext& request);
    void RunLibrary(RequestContext& request) const;

    const HostOptions& options_;
    const ExtensionLibrary& library_;
    WorkerPool& workers_;
    std::string picture_path_;
    MHD_Daemon* daemon_ = nullptr;
    std::atomic<int> handed_to_library_{0};
    std::atomic<bool> stopping_{false};

    std::mutex connections_mutex_;
    std::set<ConnectionState*> connections_;  // open connections, guarded by connections_mutex_
    std::condition_variable watch_wake_;
    bool watch_stop_ = false;
    std::thread watcher_;
};

}  // namespace natal::host
