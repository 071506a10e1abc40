/*
 * Runs queued jobs in order of arrival on a fixed set of threads; one mutex guards the queue and
 * the stop flag, and a condition variable wakes sleeping workers.
 */
#include "host/worker_pool.h"

namespace natal::host {

WorkerPool::WorkerPool(std::size_t workers, std::size_t queue_depth) : queue_depth_(queue_depth) {
    threads_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() { Stop(); }

bool WorkerPool::TryPush(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= queue_depth_) return false;
        queue_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // The wait also ends on stopping, but a worker leaves just when the queue is empty, so
            // accepted jobs still run.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Called with the mutex released, so that other workers and TryPush are not held up.
        job();
    }
}

}  // namespace natal::host
