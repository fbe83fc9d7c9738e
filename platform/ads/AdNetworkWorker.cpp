/*
 * Holds answers until they are due, then runs them inside Tick or on a worker thread. Schedule
 * queues entries, Tick takes the due ones in order and runs them or hands them over as a batch,
 * and Run delivers that batch and clears running_ to report back. One mutex guards the shared
 * state, but jobs run with it released so they can schedule more. Once stopping_ is set it stays
 * set, so a stopped worker cannot be restarted.
 */
#include "platform/ads/AdNetworkWorker.h"

#include <algorithm>

AdNetworkWorker::~AdNetworkWorker() { Stop(); }

void AdNetworkWorker::Schedule(double due, Job job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    entries_.push_back({due, seq_++, std::move(job)});
}

std::vector<AdNetworkWorker::Job> AdNetworkWorker::TakeDue(double now) {
    // Entries not yet due move to the front and the due tail is cut off: with now = 5, dues of 4,
    // 9 and 5 leave 9 queued and yield 4, then 5.
    auto due = std::stable_partition(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.due > now; });
    std::vector<Entry> taken(std::make_move_iterator(due), std::make_move_iterator(entries_.end()));
    entries_.erase(due, entries_.end());
    std::sort(taken.begin(), taken.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    std::vector<Job> jobs;
    jobs.reserve(taken.size());
    for (auto& e : taken) jobs.push_back(std::move(e.job));
    return jobs;
}

void AdNetworkWorker::Tick(double now, AdDelivery mode) {
    // Bounded so an answer that keeps scheduling answers due at once cannot hold the frame.
    constexpr int kMaxRounds = 64;
    for (int round = 0; round < kMaxRounds; ++round) {
        std::unique_lock lock(mutex_);
        // In Threaded mode a batch still running holds back the next, so batches do not overlap
        // and due answers stay queued for a later tick.
        if (stopping_ || (mode == AdDelivery::Threaded && running_)) return;
        std::vector<Job> jobs = TakeDue(now);
        if (jobs.empty()) return;
        if (mode == AdDelivery::Inline) {
            // Marks this thread so Delivering is true inside the jobs. The lock must be released
            // first, since Schedule takes the same non-recursive mutex.
            deliveringThread_ = std::this_thread::get_id();
            lock.unlock();
            for (auto& job : jobs) job();
            lock.lock();
            deliveringThread_ = {};
            continue;
        }
        StartThread();
        batch_ = std::move(jobs);
        // Set under the lock before the notify, so a thread that has only just started finds the
        // batch even if it missed the signal.
        running_ = true;
        wake_.notify_one();
        if (mode == AdDelivery::Threaded) return;
        finished_.wait(lock, [this] { return !running_; });
    }
}

void AdNetworkWorker::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool AdNetworkWorker::Idle() const {
    std::lock_guard lock(mutex_);
    return entries_.empty() && !running_;
}

bool AdNetworkWorker::Delivering() const {
    std::lock_guard lock(mutex_);
    return deliveringThread_ == std::this_thread::get_id();
}

void AdNetworkWorker::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        entries_.clear();
        // Moving the handle out leaves a second Stop, such as the destructor's, nothing to join.
        thread = std::move(thread_);
    }
    wake_.notify_all();
    // Joined outside the lock: the running batch may still schedule (and be refused).
    if (thread.joinable()) {
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();   // stopped by one of its own answers: it returns right after
        else
            thread.join();
    }
    std::lock_guard lock(mutex_);
    batch_.clear();   // a batch handed over but never taken
    running_ = false;
}

void AdNetworkWorker::StartThread() {
    // Under the lock; the thread waits for batches until Stop.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void AdNetworkWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return running_ || stopping_; });
        if (stopping_) return;
        std::vector<Job> jobs = std::move(batch_);
        batch_.clear();
        deliveringThread_ = std::this_thread::get_id();
        lock.unlock();
        for (auto& job : jobs) job();
        lock.lock();
        deliveringThread_ = {};
        // Cleared only after the last job has returned, so a waiting Lockstep tick resumes with
        // the whole batch done.
        running_ = false;
        finished_.notify_all();
    }
}
