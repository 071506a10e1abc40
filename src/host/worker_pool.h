#pragma once
// A fixed set of worker threads behind a bounded queue.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace natal::host {

class WorkerPool {
public:
    WorkerPool(std::size_t workers, std::size_t queue_depth);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues a job; false (and the job not taken) when the queue is full or stopped.
    bool TryPush(std::function<void()> job);
    // Runs what is queued, then joins the workers.
    void Stop();

private:
    void Work();

    const std::size_t queue_depth_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace natal::host
