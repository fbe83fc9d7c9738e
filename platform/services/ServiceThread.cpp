#include "platform/services/ServiceThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;

    Queue() {
        std::thread([this] {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(mutex);
                    ready.wait(lock, [this] { return !jobs.empty(); });
                    job = std::move(jobs.front());
                    jobs.pop_front();
                }
                job();
            }
        }).detach();
    }
};

Queue& TheQueue() {
    // Never destroyed: the thread runs until the process ends.
    static Queue* queue = new Queue();
    return *queue;
}
}  // namespace

void ServiceThread::Post(std::function<void()> job) {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        q.jobs.push_back(std::move(job));
    }
    q.ready.notify_one();
}
