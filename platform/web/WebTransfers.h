#pragma once
// The web worker: one thread that runs every transfer (libcurl's multi interface), and the
// list of ended transfers that the main loop completes at the start of each frame.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class WebRequest;

class WebTransfers {
public:
    // Lives for the whole process; its thread is started on first use.
    static WebTransfers& Get();

    void Submit(std::shared_ptr<WebRequest> request);
    // Called by the worker when a request that completes on the main loop has ended.
    void Finished(std::shared_ptr<WebRequest> request);
    // Main loop: completes every ended request.
    void CompleteFinished();
    // Makes sure the main loop completes requests (idempotent; main thread).
    static void InstallModule();
    // Requests sent and not yet completed (any thread).
    static int Open();
    // A request has completed (its callback is about to run).
    void Closed();

private:
    WebTransfers();
    void Run();
    struct Worker;
    // Loads libcurl and makes the multi handle on the first network transfer (worker thread).
    bool OpenNetwork(Worker& w);

    std::mutex mutex_;
    std::vector<std::shared_ptr<WebRequest>> incoming_;
    std::vector<std::shared_ptr<WebRequest>> finished_;
    Worker* worker_ = nullptr;
    std::atomic<int> open_{0};
};
