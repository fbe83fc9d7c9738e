/*
 * Exercises WebRequest against a real HTTP server on the loopback interface, and against local
 * files. Most tests build a request, send it and step frames until it reports done, because
 * completion is delivered by the main loop; one blocks a worker thread in Wait instead, and one
 * awaits the request from a coroutine. The server answers on its own threads, so the flag that
 * ends the slow route is shared between threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/web/WebRequest.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/platform/web/Pump.h"
#include "tests/support/EngineFixture.h"

namespace {
using Result = WebRequest::Result;

class WebRequestTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Routes are added before Start(), since from then on the server's thread reads them.
        web.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello there", "text/plain");
        });
        web.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        web.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        web.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer back for at most 400 × 10 ms, about 4 seconds, so that the client's
            // time-out comes first; setting the flag ends the wait early.
            for (int i = 0; i < 400 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        web.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins type and body with a bar, so one comparison of the answer checks both.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        web.Start();
    }
    void TearDown() override {
        // Set before the server member is destroyed: its destructor joins the server thread, which
        // would otherwise wait for a slow handler still sleeping.
        released = true;
        EngineTest::TearDown();
    }
    // Sends on the main loop and runs frames until the request is done.
    void Run(const std::shared_ptr<WebRequest>& request) {
        request->Send();
        // A failed ASSERT returns from this helper only, so the caller's own expectations still
        // run afterwards.
        ASSERT_TRUE(PumpUntil(driver, [&] { return request->isDone(); }));
    }

    LoopbackServer web;
    std::atomic<bool> released{false};
};

TEST_F(WebRequestTest, GetCompletesOnTheMainLoopWithTheBody) {
    auto request = WebRequest::Get(web.Url("/hello"));
    int calls = 0;
    std::thread::id calledOn;
    // The callback refers to locals of the test, so the test has to pump until the request is done
    // before it returns.
    request->Send([&](WebRequest& r) {
        ++calls;
        calledOn = std::this_thread::get_id();
        EXPECT_TRUE(r.isDone());
    });
    EXPECT_FALSE(request->isDone());   // never inside Send, however fast the transfer
    ASSERT_TRUE(PumpUntil(driver, [&] { return request->isDone(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello there");
    // Further frames must not deliver the completion a second time.
    driver.Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, PostSendsTheBodyWithItsContentType) {
    auto request = WebRequest::Post(web.Url("/echo"), R"({"a":1})");
    Run(request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->text(), R"(application/json|{"a":1})");
}

// One row of the failure table. The request is built by a function because the server's port is
// known only once it has started. The error must contain errorPart; an empty one matches any text,
// so that row only requires the error not to be empty.
struct FailureCase {
    const char* name;
    std::function<std::shared_ptr<WebRequest>(const LoopbackServer&)> make;
    Result result;
    long code;
    const char* errorPart;
};

TEST_F(WebRequestTest, FailuresCarryTheirKindAndText) {
    const FailureCase cases[] = {
        {"error status", [](const LoopbackServer& s) { return WebRequest::Get(s.Url("/missing")); },
         Result::ProtocolError, 404, "404"},
        {"refused connection", [](const LoopbackServer&) { return WebRequest::Get(LoopbackServer::RefusingUrl("/x")); },
         Result::ConnectionError, 0, ""},
        {"time-out",
         [](const LoopbackServer& s) {
             auto r = WebRequest::Get(s.Url("/slow"));
             r->timeout(1);
             return r;
         },
         Result::ConnectionError, 0, "timeout"},
        {"body over the cap",
         [](const LoopbackServer& s) {
             auto r = WebRequest::Get(s.Url("/big"));
             // The route sends 4096 bytes, four times this cap. The row expects code 0 although
             // the server did answer.
             r->maxBytes(1024);
             return r;
         },
         Result::DataProcessingError, 0, "larger than 1024"},
        {"other scheme", [](const LoopbackServer&) { return WebRequest::Get("ftp://127.0.0.1/x"); },
         Result::ConnectionError, 0, "Unsupported"},
        {"local file not allowed", [](const LoopbackServer&) { return WebRequest::Get("file:///etc/hostname"); },
         Result::ConnectionError, 0, "Unsupported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = c.make(web);
        Run(request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_FALSE(request->error().empty());
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
    }
}

TEST_F(WebRequestTest, ErrorStatusKeepsTheBody) {
    auto request = WebRequest::Get(web.Url("/missing"));
    Run(request);
    EXPECT_EQ(request->text(), "not here");
}

TEST_F(WebRequestTest, LocalFilesAreReadOnlyWhenAllowed) {
    auto dir = std::filesystem::temp_directory_path() / ("rl-web-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before any request reads it.
    std::ofstream(dir / "local.json") << R"({"IsTestAd":true})";

    for (const std::string& address : {(dir / "local.json").string(), "file://" + (dir / "local.json").string()}) {
        SCOPED_TRACE(address);
        auto request = WebRequest::Get(address);
        request->allowLocalFiles(true);
        Run(request);
        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(request->text(), R"({"IsTestAd":true})");
    }
    // Permission alone is not enough: an absent file must still end as a connection error.
    auto missing = WebRequest::Get((dir / "none.json").string());
    missing->allowLocalFiles(true);
    Run(missing);
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, WaitCompletesOnTheWaitingThread) {
    auto request = WebRequest::Get(web.Url("/hello"));
    std::thread::id calledOn;
    std::thread worker([&] {
        request->Wait();
        calledOn = std::this_thread::get_id();
    });
    // Read before join(), after which the thread object no longer has an id.
    std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calledOn, workerId);
    EXPECT_EQ(request->text(), "hello there");
}

// The request is taken by value so that the coroutine's frame keeps it alive while suspended. The
// caller must keep `out` valid until the routine ends.
Routine Fetch(std::shared_ptr<WebRequest> request, std::string* out) {
    auto sent = request->SendWebRequest();   // named: GCC 12 destroys co_await temporaries twice
    co_await sent;
    *out = request->text();
}

class Host : public Behaviour {};

TEST_F(WebRequestTest, RoutinesAwaitTheRequest) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::string got;
    host->StartCoroutine(Fetch(WebRequest::Get(web.Url("/hello")), &got));
    // A filled string is the sign of completion here, which works because the route's body is not
    // empty.
    ASSERT_TRUE(PumpUntil(driver, [&] { return !got.empty(); }));
    EXPECT_EQ(got, "hello there");
}
}  // namespace
