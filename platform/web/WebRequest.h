#pragma once
// Web requests (GET and POST) that run on the web worker thread and complete on the main loop.
//
//   auto request = WebRequest::Get("https://example.com/feed.json");
//   auto sent = request->SendWebRequest();   // named: GCC 12 destroys co_await temporaries twice
//   co_await sent;
//   if (request->result() == WebRequest::Result::Success) Use(request->text());
//
// Addresses are http or https. A file on this machine ("file://…" or an absolute path) is
// read only when the caller allows local files — for addresses the program builds itself,
// never for addresses that came from outside. Every other address fails at once.
// A status of 400 or more, a time-out, a refused connection and a body over the size cap
// are failures; the request then carries the error text and, for a status, the body.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };
    using Bytes = std::vector<uint8_t>;

    static constexpr int kDefaultTimeoutSeconds = 30;
    static constexpr size_t kDefaultMaxBytes = 32u << 20;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");

    // Settings, before the request is sent.
    int timeout() const { return timeout_; }
    void timeout(int seconds) { timeout_ = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }
    bool allowLocalFiles() const { return allowLocalFiles_; }
    void allowLocalFiles(bool allow) { allowLocalFiles_ = allow; }
    size_t maxBytes() const { return maxBytes_; }
    void maxBytes(size_t bytes) { maxBytes_ = bytes; }
    void SetRequestHeader(std::string name, std::string value);

    // Starts the transfer (main thread; once per request). When it has ended, the next frame
    // completes the request on the main loop: isDone() turns true, then `onComplete` runs.
    void Send(std::function<void(WebRequest&)> onComplete = {});
    // Sends and waits in a routine until the request is done.
    routine_detail::Waiter SendWebRequest();
    // Blocks the calling thread (any thread) until the transfer has ended and completes the
    // request there. Sends first when it was not sent.
    void Wait();

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // The outcome, once done.
    Result result() const { return result_; }
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    const Bytes& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // What the worker reports when a transfer ends.
    struct Outcome {
        Result result = Result::InProgress;
        long responseCode = 0;
        std::string error;
        Bytes data;
    };

private:
    friend class WebTransfers;
    WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}
    bool Submit(bool completeOnMainLoop, std::function<void(WebRequest&)> onComplete);
    // Worker side: the transfer has ended.
    void Ended(Outcome outcome);
    // Publishes the outcome once, on the thread that completes the request, then calls back.
    void Complete();

    std::string method_;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    int timeout_ = kDefaultTimeoutSeconds;
    bool allowLocalFiles_ = false;
    size_t maxBytes_ = kDefaultMaxBytes;
    std::function<void(WebRequest&)> onComplete_;

    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    Bytes data_;

    std::mutex mutex_;
    std::condition_variable endedSignal_;
    bool sent_ = false;
    bool ended_ = false;
    bool completed_ = false;
    bool completeOnMainLoop_ = false;
    Outcome outcome_;
    std::atomic<bool> done_{false};
};

const char* Name(WebRequest::Result result);
