// The network location check: the vendor-configuration text read over https (or from a
// server on this machine), the key and what follows it, and every failure counting as
// applicable.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/Debug.h"
#include "sdk/consent/ConsentSettings.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/sdk/support/SdkTest.h"

namespace {

// One raw reply text and the answer expected for it. The text goes to the parser as it stands, so
// a row may hold broken or cut JSON.
struct TextCase {
    const char* text;
    bool applicable;
};

class VendorTextTest : public ::testing::TestWithParam<TextCase> {};

// The answer is false only for a bare false as the value of the key. A quoted "false", the cut
// word fals, a missing key and a text that ends after the colon give true, so a reply that can't
// be read never turns the consent question off.
TEST_P(VendorTextTest, OnlyAFalseAfterTheKeyMeansNotApplicable) {
    EXPECT_EQ(SdkGDPRConsentDialog::IsGDPRApplicableFromText(GetParam().text), GetParam().applicable) << GetParam().text;
}

// The first three rows put a space, nothing, and a newline with a tab between the colon and the
// value, and all must read as false. The rows that end right after the colon, or in spaces, check
// that the search for a value stops at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, VendorTextTest,
    ::testing::Values(TextCase{R"({"is_request_in_eea_or_unknown": false})", false},
                      TextCase{R"({"is_request_in_eea_or_unknown":false,"x":1})", false},
                      TextCase{"{\"is_request_in_eea_or_unknown\":\n\t false}", false},
                      TextCase{R"({"is_request_in_eea_or_unknown": true})", true},
                      TextCase{R"({"other": false})", true}, TextCase{"", true},
                      TextCase{R"({"is_request_in_eea_or_unknown":)", true},
                      TextCase{R"({"is_request_in_eea_or_unknown":   )", true},
                      TextCase{R"({"is_request_in_eea_or_unknown": "false"})", true},
                      TextCase{R"({"is_request_in_eea_or_unknown": fals})", true},
                      // Only the first occurrence counts.
                      TextCase{R"({"is_request_in_eea_or_unknown": true, "is_request_in_eea_or_unknown": false})", true}));

// The answer is kept for the whole process, so each test must start and end without one, or its
// result would depend on the tests run before it.
class LocationCheckTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
    }
    // The kept answer and the host set by the test are dropped before the base class takes the SDK
    // down, so that the next test does not ask this test's server.
    void TearDown() override {
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
        ConsentSettings::VendorConfigHost("");
        SdkTest::TearDown();
    }
    // Registers the route, starts the server and then points the settings at it. The handler
    // counts every request, whatever the status, so a test can tell a fresh question from a kept
    // answer.
    void Serve(const std::string& body, int status = 200) {
        server.server.Get(SdkGDPRConsentDialog::kVendorConfigPath, [body, status, this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Start();
        std::string url = server.Url("");
        ConsentSettings::VendorConfigHost(url);
    }
    // The answer of the check, waited for on the main loop.
    bool Check() {
        // Optional, so that "no answer yet" differs from an answer of false, which is what the
        // wait below looks for.
        std::optional<bool> answer;
        SdkGDPRConsentDialog::IsGDPRApplicableAsync([&](bool applicable) { answer = applicable; });
        EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
        // Without an answer the expectation above has already failed. The fallback only avoids an
        // exception from reading an empty optional, so a true that passes did come from the
        // callback.
        return answer.value_or(true);
    }
    LoopbackServer server;
    // Atomic because the handler counts on the server's thread while the test reads on its own.
    std::atomic<int> hits{0};
};

TEST_F(LocationCheckTest, AnAnswerOutsideTheAreaIsReadLoggedAndKeptForTheProcess) {
    Serve(R"({"is_request_in_eea_or_unknown": false})");
    LogCapture log;
    EXPECT_FALSE(Check());
    EXPECT_TRUE(log.Contains(R"(AD: Download EU_QUERY_URL: {"is_request_in_eea_or_unknown": false})"));
    EXPECT_FALSE(Check());
    EXPECT_FALSE(SdkGDPRConsentDialog::IsGDPRApplicable());
    // Three questions, two through the callback and one direct, cost one request: the later two
    // were answered from the kept value.
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(LocationCheckTest, AnAnswerInsideTheAreaIsApplicable) {
    Serve(R"({"is_request_in_eea_or_unknown": true})");
    EXPECT_TRUE(Check());
}

// The body alone would mean not applicable. The result is true all the same, so the status
// outranks the text.
TEST_F(LocationCheckTest, AnErrorStatusCountsAsApplicable) {
    Serve(R"({"is_request_in_eea_or_unknown": false})", 503);
    LogCapture log;
    EXPECT_TRUE(Check());
    EXPECT_TRUE(log.Contains("AD: Download EU_QUERY_URL failed: "));
}

TEST_F(LocationCheckTest, NoServerCountsAsApplicable) {
    std::string refusing = LoopbackServer::RefusingUrl("");
    ConsentSettings::VendorConfigHost(refusing);
    EXPECT_TRUE(Check());
}

TEST_F(LocationCheckTest, AnUnencryptedAddressElsewhereIsNotAskedAndCountsAsApplicable) {
    for (const char* host : {"http://adservice.example.com", "ftp://127.0.0.1", "http://127.0.0.1.evil.example", "https://",
                             "http://127.0.0.1:1@example.invalid", "http://localhost@example.invalid:80",
                             "http://[::1]@example.invalid", "HTTP://example.invalid", "http://128.0.0.1"}) {
        // Each round starts without a kept answer, so that every host is judged by itself.
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
        ConsentSettings::VendorConfigHost(host);
        LogCapture log;
        EXPECT_TRUE(Check()) << host;
        // The log line is needed as well: a failed connection would also count as applicable, and
        // only this text shows that the address itself was turned down.
        EXPECT_TRUE(log.Contains("not an https address")) << host;
    }
}

// The check never holds the main loop: the question returns at once while the server
// takes its time, and the answer arrives later.
TEST_F(LocationCheckTest, ASlowServerDoesNotHoldTheMainLoop) {
    // The route is written out here instead of using Serve because the reply has to be delayed.
    // The sleep blocks the server's thread, not the test's.
    server.server.Get(SdkGDPRConsentDialog::kVendorConfigPath, [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content(R"({"is_request_in_eea_or_unknown": false})", "application/json");
    });
    server.Start();
    ConsentSettings::VendorConfigHost(server.Url(""));
    std::optional<bool> answer;
    auto start = std::chrono::steady_clock::now();
    SdkGDPRConsentDialog::IsGDPRApplicableAsync([&](bool applicable) { answer = applicable; });
    EXPECT_TRUE(SdkGDPRConsentDialog::IsGDPRApplicable());   // not known yet: applicable
    // 500 ms lies below the server's 800 ms, so a call that waited for the reply could not pass.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // No frame has been run yet, so the callback must not have been called from inside the
    // question.
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(SdkGDPRConsentDialog::IsGDPRApplicable());
}

TEST_F(LocationCheckTest, ALoopbackServerIsAskedOverPlainHttpByAnyOfItsNames) {
    Serve(R"({"is_request_in_eea_or_unknown": false})");
    const std::string port = server.Url("").substr(server.Url("").rfind(':'));
    // The last spelling checks that scheme and host are compared without regard to case.
    for (const std::string host : {"http://127.0.0.1", "http://localhost", "HTTP://LocalHost"}) {
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
        ConsentSettings::VendorConfigHost(host + port);
        EXPECT_FALSE(Check()) << host;
    }
}

TEST_F(LocationCheckTest, ThePackagedHostIsAnHttpsAddress) {
    ConsentSettings::VendorConfigHost("");
    EXPECT_EQ(ConsentSettings::VendorConfigHost().rfind("https://", 0), 0u);
    EXPECT_GT(ConsentSettings::VendorConfigTimeoutSeconds(), 0);
}

}  // namespace
