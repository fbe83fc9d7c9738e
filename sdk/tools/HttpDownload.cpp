/*
 * Downloads one address inside a coroutine, passes the outcome to the caller's callback and then
 * records it in analytics.
 */
#include "sdk/tools/HttpDownload.h"

#include "platform/core/Debug.h"
#include "platform/web/WebRequest.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"

using namespace QbSDK;

// Not a coroutine itself: it returns the other overload's routine with the default limits, 32 MiB
// and 30 seconds.
Routine HttpDownload::GetData(std::string uri, std::function<void(std::optional<Bytes>)> getData) {
    return GetData(std::move(uri), std::move(getData), Limits{});
}

// Parameters are taken by value because the coroutine frame must own them across the wait;
// references could dangle.
Routine HttpDownload::GetData(std::string uri, std::function<void(std::optional<Bytes>)> getData, Limits limits) {
    auto request = WebRequest::Get(std::move(uri));
    request->maxBytes(limits.maxBytes);
    request->timeout(limits.timeoutSeconds);
    // Built before it is awaited: GCC 12 destroys the temporaries of a co_await operand twice.
    auto sent = request->SendWebRequest();
    co_await sent;
    if (request->result() != WebRequest::Result::Success) {
        // The callback may be null, and it runs before the failure is logged.
        if (getData) getData(std::nullopt);
        Debug::LogError("HttpDownload Error: " + request->error());
        Analytics::Event({Name(EventType::HttpDownload), Name(HttpDownloadEnum::Failed), request->error()}, {1});
    } else {
        if (getData) getData(request->data());
        Analytics::Event({Name(EventType::HttpDownload), Name(HttpDownloadEnum::Success)});
    }
}
