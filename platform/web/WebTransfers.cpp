/*
 * Runs web transfers on one background thread and hands ended requests back to the main loop.
 * Submit queues a request and wakes the worker; Run sends it to the network, reads a local file or
 * fails it at once, then reports through Ended. Requests due on the main loop collect in finished_
 * until CompleteFinished. The mutex guards both queues and the publishing of the multi handle;
 * curl's handles are otherwise used by the worker alone, apart from the wake-up call in Submit.
 */
#include "platform/web/WebTransfers.h"

#include <condition_variable>
#include <cerrno>
#include <map>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/Engine.h"
#include "platform/web/CurlLibrary.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebRequest.h"

namespace {
using Outcome = WebRequest::Outcome;
using Result = WebRequest::Result;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "file:///a/b" or "/a/b" when the request may read local files; "" otherwise.
std::string LocalPath(const std::string& url) {
    if (StartsWith(url, "file://")) return url.substr(7);
    if (StartsWith(url, "/")) return url;
    return {};
}

Outcome ReadLocal(const std::string& path, size_t maxBytes) {
    Outcome out;
    int code = 0;
    auto data = BoundedFile::Read(path, maxBytes, &out.error, &code);
    if (!data) {
        // A file over the cap fails the same way as an oversized network response; other read
        // errors count as connection errors.
        out.result = code == EFBIG ? Result::DataProcessingError : Result::ConnectionError;
        return out;
    }
    out.data.assign(data->begin(), data->end());
    out.result = Result::Success;
    return out;
}

// Proxies never serve this machine's own addresses.
bool IsLoopback(const std::string& url) {
    auto address = ParseWebAddress(url);
    return address && IsLoopbackHost(address->host);
}

// State of one network transfer. curl holds the address of this object and of errorText, so it
// must stay where it is until the easy handle is cleaned up.
struct Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebRequest::Bytes body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before storing: with a cap of 100 and 90 bytes held, a piece of 20 is refused whole,
    // while one of 10 still fits.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;   // ends the transfer with a write error
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

class WebModule : public EngineModule {
public:
    void Input() override { WebTransfers::Get().CompleteFinished(); }
};
}  // namespace

struct WebTransfers::Worker {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;   // from the first network transfer on; set under the mutex
    std::condition_variable wake;   // submissions while there is no multi handle to wake
    // Owns the running transfers, keyed by the handle curl names in its completion messages.
    std::map<CURL*, std::unique_ptr<Transfer>> active;
};

WebTransfers& WebTransfers::Get() {
    // Never destroyed: its thread may still be waiting on a transfer when the program ends.
    static WebTransfers* transfers = new WebTransfers();
    return *transfers;
}

// The thread starts in the constructor's body, when the members are already initialised, because
// Run uses them straight away.
WebTransfers::WebTransfers() : worker_(new Worker()) { std::thread([this] { Run(); }).detach(); }

void WebTransfers::InstallModule() {
    static WebModule module;
    Engine::Get().AddModule(&module);
}

int WebTransfers::Open() { return Get().open_.load(); }

void WebTransfers::Closed() { open_.fetch_sub(1); }

void WebTransfers::Submit(std::shared_ptr<WebRequest> request) {
    // Counted before the request is queued, so a fast completion cannot take the count below zero.
    open_.fetch_add(1);
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(request));
        multi = worker_->multi;
    }
    // The condition variable reaches a worker without a multi handle, the wake-up one that is
    // polling. A non-null multi also guarantees that curl is set, because OpenNetwork stores curl
    // first and publishes multi under the mutex.
    worker_->wake.notify_one();
    if (multi) worker_->curl->multi_wakeup(multi);
}

void WebTransfers::Finished(std::shared_ptr<WebRequest> request) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(request));
}

void WebTransfers::CompleteFinished() {
    std::vector<std::shared_ptr<WebRequest>> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the callbacks run without the lock, so they can send new requests;
        // whatever ends meanwhile waits for the next call.
        due.swap(finished_);
    }
    for (auto& request : due) request->Complete();
}

void WebTransfers::Run() {
    Worker& w = *worker_;
    // Turns curl's result for one transfer into an Outcome, frees its handles and reports to the
    // request.
    auto finish = [&w](CURL* easy, CURLcode code) {
        const CurlLibrary& curl = *w.curl;
        // The extracted node owns the Transfer until this lambda returns, so t stays valid through
        // the clean-up below.
        auto node = w.active.extract(easy);
        Transfer& t = *node.mapped();
        Outcome out;
        if (code == CURLE_OK) {
            curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &out.responseCode);
            out.data = std::move(t.body);
            // curl counts an HTTP error status as a completed transfer, so a 404 arrives here and
            // becomes a ProtocolError that keeps the page's body.
            if (out.responseCode >= 400) {
                out.result = Result::ProtocolError;
                out.error = "HTTP error " + std::to_string(out.responseCode);
            } else {
                out.result = Result::Success;
            }
        } else if (code == CURLE_WRITE_ERROR && t.tooLarge) {
            out.result = Result::DataProcessingError;
            out.error = "Response larger than " + std::to_string(t.maxBytes) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            out.result = Result::ConnectionError;
            out.error = "Request timeout";
        } else {
            // errorText is empty when curl had no details to give; the general text for the code
            // then stands in.
            out.result = Result::ConnectionError;
            out.error = t.errorText[0] ? t.errorText : curl.easy_strerror(code);
        }
        // The handle leaves the multi before it is destroyed, and the header list is freed last
        // because curl uses it without copying it.
        curl.multi_remove_handle(w.multi, easy);
        curl.easy_cleanup(easy);
        curl.slist_free_all(t.headers);
        t.request->Ended(std::move(out));
    };

    for (;;) {
        std::vector<std::shared_ptr<WebRequest>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(incoming_);
        }
        for (auto& request : batch) {
            const std::string& url = request->url();
            // The multi handle is created for the first web address, so a run with only local
            // files does not load curl.
            if (Application::IsWebLink(url) && !OpenNetwork(w)) {
                Outcome out;
                out.result = Result::ConnectionError;
                out.error = w.curl ? "cannot start network transfers" : "network transfers unavailable";
                request->Ended(std::move(out));
            } else if (Application::IsWebLink(url)) {
                const CurlLibrary& curl = *w.curl;
                auto t = std::make_unique<Transfer>();
                t->request = request;
                t->maxBytes = request->maxBytes();
                CURL* e = curl.easy_init();
                t->easy = e;
                curl.easy_setopt(e, CURLOPT_URL, url.c_str());
                curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
                // Redirects are held to the same schemes, so a web address cannot lead to a file:
                // one.
                curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
                curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
                curl.easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
                // Keeps curl from using signals for time-outs, which do not mix well with threads.
                curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
                curl.easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request->timeout()));
                curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
                curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, Receive);
                curl.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
                std::string agent = "Rushlane/" + Application::version();
                curl.easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
                // "*" turns proxies off for this transfer, including those set in the environment.
                if (IsLoopback(url)) curl.easy_setopt(e, CURLOPT_NOPROXY, "*");
                if (request->method() == "POST") {
                    // The size has to be set before the copy: curl then copies that many bytes,
                    // where it would otherwise stop at the first zero byte.
                    curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body_.size()));
                    curl.easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request->body_.c_str());
                }
                for (auto& [name, value] : request->headers_)
                    t->headers = curl.slist_append(t->headers, (name + ": " + value).c_str());
                if (t->headers) curl.easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
                // Moving the unique_ptr does not move the Transfer, so the addresses given to curl
                // above stay good.
                w.active.emplace(e, std::move(t));
                curl.multi_add_handle(w.multi, e);
            } else if (std::string path = LocalPath(url); request->allowLocalFiles() && !path.empty()) {
                // Read on this thread, so network transfers make no progress until the file is in.
                request->Ended(ReadLocal(path, request->maxBytes()));
            } else {
                // A local path also ends here when the request does not allow local files.
                Outcome out;
                out.result = Result::ConnectionError;
                out.error = "Unsupported address";
                request->Ended(std::move(out));
            }
        }

        if (w.multi) {
            int running = 0;
            w.curl->multi_perform(w.multi, &running);
            int queued = 0;
            // finish gets the handle and code by value, because removing the handle invalidates
            // msg.
            while (CURLMsg* msg = w.curl->multi_info_read(w.multi, &queued))
                if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
        }
        {
            std::unique_lock lock(mutex_);
            // Requests that arrived during this pass are taken up before the worker sleeps.
            if (!incoming_.empty()) continue;
            if (!w.multi) {
                w.wake.wait(lock, [this] { return !incoming_.empty(); });
                continue;
            }
        }
        // A submission from here on sees the multi handle and wakes the poll.
        w.curl->multi_poll(w.multi, nullptr, 0, 1000, nullptr);
    }
}

bool WebTransfers::OpenNetwork(Worker& w) {
    if (w.multi) return true;
    w.curl = CurlLibrary::Get();
    if (!w.curl) return false;
    CURLM* multi = w.curl->multi_init();
    if (!multi) return false;
    // Only the worker writes multi, so it reads it without the lock; the lock here is for Submit,
    // which reads it from other threads.
    std::lock_guard lock(mutex_);
    w.multi = multi;
    return true;
}
