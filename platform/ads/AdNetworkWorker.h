#pragma once
// The simulated network's clock of pending answers and the thread that delivers them.
//
// Answers are due at a moment of the engine's real time (the virtual clock in headless
// runs). The main thread calls Tick once a frame with the current real time; the answers
// then due run, in due order (ties in scheduling order), where the delivery mode says:
// on the worker thread with the frame waiting for them (Lockstep), on the worker thread
// while the frame goes on (Threaded), or right inside Tick (Inline). An answer may schedule
// further answers; those due at once run in the same Tick, except in Threaded mode, where
// they wait for the next frame.
//
// The thread starts with the first hand-over and is joined when the worker goes: answers
// not yet handed over are dropped, a batch already running finishes first.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/AdNetworkSettings.h"

class AdNetworkWorker {
public:
    using Job = std::function<void()>;

    AdNetworkWorker() = default;
    ~AdNetworkWorker();
    AdNetworkWorker(const AdNetworkWorker&) = delete;
    AdNetworkWorker& operator=(const AdNetworkWorker&) = delete;

    // Any thread.
    void Schedule(double due, Job job);
    // Main thread.
    void Tick(double now, AdDelivery mode);
    // Forgets every answer not yet handed over.
    void Clear();
    // Drops what is not yet handed over, lets a running batch finish and joins the
    // thread; later schedules are dropped. Main thread (or the owner's destruction).
    void Stop();
    // Nothing scheduled and nothing running.
    bool Idle() const;
    // The calling thread is the one delivering answers right now (the worker, or the main
    // thread inside an Inline tick).
    bool Delivering() const;

private:
    struct Entry {
        double due;
        uint64_t seq;
        Job job;
    };
    std::vector<Job> TakeDue(double now);   // under the lock
    void StartThread();
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<Entry> entries_;
    std::vector<Job> batch_;
    bool running_ = false;     // the worker holds a batch
    bool stopping_ = false;
    uint64_t seq_ = 0;
    std::thread::id deliveringThread_;
    std::thread thread_;
};
