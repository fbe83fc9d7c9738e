#include "platform/services/ServiceThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
// One worker for the services' background answers. It is joined when the process ends
// (the queue is made on first use, so it goes before the main-thread queue and the other
// statics its jobs reach): a job never runs against objects that are already gone.
struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    bool running = false;   // a job is out of the queue and not yet done
    std::thread worker;

    Queue() : worker([this] { Run(); }) {}
    ~Queue() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            jobs.clear();   // answers nobody will read
        }
        ready.notify_all();
        worker.join();
    }

    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
                running = true;
            }
            job();
            job = nullptr;   // what the job held goes before it counts as done
            std::lock_guard lock(mutex);
            running = false;
        }
    }
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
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

bool ServiceThread::Idle() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.jobs.empty() && !q.running;
}
