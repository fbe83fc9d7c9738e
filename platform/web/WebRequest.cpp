/*
 * Carries a request from creation to callback: Submit hands it to WebTransfers, the worker reports
 * through Ended, and Complete publishes the outcome on the main loop or in the thread that called
 * Wait. The mutex guards the progress flags and the worker's outcome. The public result fields are
 * written once, before done_ is set, so they are to be read only after isDone() is true.
 */
#include "platform/web/WebRequest.h"

#include "platform/web/WebTransfers.h"

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->body_ = std::move(body);
    request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    headers_.emplace_back(std::move(name), std::move(value));
}

bool WebRequest::Submit(bool completeOnMainLoop, std::function<void(WebRequest&)> onComplete) {
    {
        std::lock_guard lock(mutex_);
        if (sent_) return false;   // a request is sent once; a second send changes nothing
        sent_ = true;
        completeOnMainLoop_ = completeOnMainLoop;
        onComplete_ = std::move(onComplete);
    }
    // The worker keeps the request alive until the transfer ends.
    WebTransfers::Get().Submit(shared_from_this());
    return true;
}

void WebRequest::Send(std::function<void(WebRequest&)> onComplete) {
    // The module's Input is what completes ended requests on the main loop.
    WebTransfers::InstallModule();
    Submit(true, std::move(onComplete));
}

routine_detail::Waiter WebRequest::SendWebRequest() {
    Send();
    // The waiter does not keep the request alive; if it is gone, the wait simply ends.
    std::weak_ptr<WebRequest> weak = weak_from_this();
    return WaitUntil([weak] {
        auto request = weak.lock();
        return !request || request->isDone();
    });
}

void WebRequest::Wait() {
    // Does nothing when the request was already sent, so an earlier Send keeps its callback.
    Submit(false, nullptr);
    {
        std::unique_lock lock(mutex_);
        // The predicate covers a transfer that ended before this wait began, as well as spurious
        // wake-ups.
        endedSignal_.wait(lock, [this] { return ended_; });
    }
    Complete();
}

void WebRequest::Ended(Outcome outcome) {
    bool toMainLoop;
    {
        std::lock_guard lock(mutex_);
        outcome_ = std::move(outcome);
        ended_ = true;
        toMainLoop = completeOnMainLoop_;
    }
    endedSignal_.notify_all();
    // A request first sent by Wait is not queued, since the waiting thread completes it.
    if (toMainLoop) WebTransfers::Get().Finished(shared_from_this());
}

void WebRequest::Complete() {
    {
        std::lock_guard lock(mutex_);
        // After Send and then Wait, both the main loop and the waiting thread get here; the first
        // one publishes and the other returns.
        if (completed_ || !ended_) return;
        completed_ = true;
        result_ = outcome_.result;
        responseCode_ = outcome_.responseCode;
        error_ = std::move(outcome_.error);
        data_ = std::move(outcome_.data);
    }
    // The release pairs with the acquire in isDone(), so a thread that sees true also sees the
    // fields written above.
    done_.store(true, std::memory_order_release);
    WebTransfers::Get().Closed();
    std::function<void(WebRequest&)> callback;
    {
        std::lock_guard lock(mutex_);
        // Taken out and called without the lock, so the callback may use the request freely, and
        // whatever it captured is freed afterwards, even a pointer to this request.
        callback.swap(onComplete_);
    }
    if (callback) callback(*this);
}

const char* Name(WebRequest::Result result) {
    switch (result) {
        case WebRequest::Result::InProgress: return "InProgress";
        case WebRequest::Result::Success: return "Success";
        case WebRequest::Result::ConnectionError: return "ConnectionError";
        case WebRequest::Result::ProtocolError: return "ProtocolError";
        case WebRequest::Result::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}
