/*
 * Runs HttpDownload::GetData as a coroutine against a local web server and checks the answer, the
 * log and the analytics events. Download starts the coroutine on a host component and steps frames
 * until the callback has been called, then returns each answer it received, so a test can also see
 * a callback that came twice.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/tools/HttpDownload.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;
using Bytes = HttpDownload::Bytes;

// Empty on purpose: it is only the component that StartCoroutine is called on.
class Host : public Behaviour {};

class HttpDownloadTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        web.server.Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the data holds a zero byte; without it the string would
            // end after "\x89PNG", at 4 bytes instead of 6.
            res.set_content(std::string("\x89PNG\0\1", 6), "image/png");
        });
        web.server.Get("/gone.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        web.Start();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Runs the download and a few frames past its end; every call of the callback is kept.
    std::vector<std::optional<Bytes>> Download(const std::string& uri) {
        std::vector<std::optional<Bytes>> calls;
        host->StartCoroutine(HttpDownload::GetData(uri, [&calls](std::optional<Bytes> b) { calls.push_back(b); }));
        EXPECT_TRUE(Pump([&] { return !calls.empty(); }));
        // A second call of the callback would land in these extra frames and make the size differ
        // from 1.
        driver.Step(3);
        return calls;
    }
    LoopbackServer web;
    Host* host = nullptr;
};

TEST_F(HttpDownloadTest, SuccessGivesTheBytes) {
    auto calls = Download(web.Url("/icon.png"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Bytes{0x89, 'P', 'N', 'G', 0, 1}));
    EXPECT_EQ(Analytics::EventList, Names{"HttpDownload_Success"});
}

TEST_F(HttpDownloadTest, FailuresGiveNoneExactlyOnce) {
    struct Case {
        const char* name;
        std::string uri;
        std::string error;
    };
    // The empty error for the refused connection leaves just the log prefix to match.
    const Case cases[] = {
        {"error status", web.Url("/gone.png"), "HTTP error 404"},
        {"refused connection", LoopbackServer::RefusingUrl("/icon.png"), ""},
        {"local file", "file:///etc/hostname", "Unsupported address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Analytics::EventList.clear();
        LogCapture log;
        auto calls = Download(c.uri);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], std::nullopt);
        ASSERT_EQ(Analytics::EventList.size(), 2u);
        EXPECT_EQ(Analytics::EventList[0], "HttpDownload_Failed");
        // rfind from position 0 can match only at the start, so this is a prefix test that leaves
        // the reason open.
        EXPECT_EQ(Analytics::EventList[1].rfind("HttpDownload_Failed_", 0), 0u);
        EXPECT_EQ(log.Count("HttpDownload Error: "), 1);
        EXPECT_TRUE(log.Contains("HttpDownload Error: " + c.error));
    }
}
}  // namespace
