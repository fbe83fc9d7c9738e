// The network location check: the vendor-configuration text read over https (or from a
// server on this machine), the key and what follows it, and every failure counting as
// applicable.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/Debug.h"
#include "sdk/consent/ConsentSettings.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/sdk/support/SdkTest.h"

namespace {

// applicable is the verdict expected for text, a raw response body that need not be complete or
// valid JSON.
struct TextCase {
    const char* text;
    bool applicable;
};

// Needs no SDK fixture: the text check is a static function that gets all its input as an
// argument.
class VendorTextTest : public ::testing::TestWithParam<TextCase> {};

// Doubt counts as applicable. Only an unquoted false after the key, with spaces, tabs or line
// breaks allowed before it, gives not applicable. A missing key, a cut-off body, a quoted "false"
// and the fragment "fals" all stay applicable.
TEST_P(VendorTextTest, OnlyAFalseAfterTheKeyMeansNotApplicable) {
    EXPECT_EQ(SdkGDPRConsentDialog::IsGDPRApplicableFromText(GetParam().text), GetParam().applicable) << GetParam().text;
}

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

// The verdict is kept for the whole process, so it is forgotten before and after each test;
// otherwise one test's answer would be handed to the next without a request.
class LocationCheckTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
    }
    void TearDown() override {
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
        // Drops the host that a test set, since the loopback server behind it goes away with the
        // fixture.
        ConsentSettings::VendorConfigHost("");
        SdkTest::TearDown();
    }
    // Answers the configuration path with a fixed body and status, and points the check at this
    // server. The route is added before the server starts, so the first request already finds it.
    // The body is captured by value because the handler outlives this call.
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
    LoopbackServer server;
    // Atomic because the handler counts on the server's thread while the test reads on its own.
    std::atomic<int> hits{0};
};

// The second call must return the same verdict without another request, which is why the server is
// hit once for two questions.
TEST_F(LocationCheckTest, AnAnswerOutsideTheAreaIsReadLoggedAndKeptForTheProcess) {
    Serve(R"({"is_request_in_eea_or_unknown": false})");
    LogCapture log;
    EXPECT_FALSE(SdkGDPRConsentDialog::IsGDPRApplicable());
    EXPECT_TRUE(log.Contains(R"(AD: Download EU_QUERY_URL: {"is_request_in_eea_or_unknown": false})"));
    EXPECT_FALSE(SdkGDPRConsentDialog::IsGDPRApplicable());
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(LocationCheckTest, AnAnswerInsideTheAreaIsApplicable) {
    Serve(R"({"is_request_in_eea_or_unknown": true})");
    EXPECT_TRUE(SdkGDPRConsentDialog::IsGDPRApplicable());
}

// The body alone would mean not applicable, so this shows that the status is judged first and the
// body of a failed reply is not believed.
TEST_F(LocationCheckTest, AnErrorStatusCountsAsApplicable) {
    Serve(R"({"is_request_in_eea_or_unknown": false})", 503);
    LogCapture log;
    EXPECT_TRUE(SdkGDPRConsentDialog::IsGDPRApplicable());
    EXPECT_TRUE(log.Contains("AD: Download EU_QUERY_URL failed: "));
}

TEST_F(LocationCheckTest, NoServerCountsAsApplicable) {
    std::string refusing = LoopbackServer::RefusingUrl("");
    ConsentSettings::VendorConfigHost(refusing);
    EXPECT_TRUE(SdkGDPRConsentDialog::IsGDPRApplicable());
}

// Plain http to another machine, another scheme even on loopback, a longer name that merely begins
// with the loopback address, and https with no host are all refused. The third case is why the
// host must be compared whole and not by its beginning.
TEST_F(LocationCheckTest, AnUnencryptedAddressElsewhereIsNotAskedAndCountsAsApplicable) {
    for (const char* host : {"http://adservice.example.com", "ftp://127.0.0.1", "http://127.0.0.1.evil.example", "https://"}) {
        // Forgotten in each round so that every host is judged afresh and not answered from the
        // round before.
        SdkGDPRConsentDialog::ForgetGDPRApplicable();
        ConsentSettings::VendorConfigHost(host);
        LogCapture log;
        EXPECT_TRUE(SdkGDPRConsentDialog::IsGDPRApplicable()) << host;
        EXPECT_TRUE(log.Contains("not an https address")) << host;
    }
}

TEST_F(LocationCheckTest, ThePackagedHostIsAnHttpsAddress) {
    ConsentSettings::VendorConfigHost("");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(ConsentSettings::VendorConfigHost().rfind("https://", 0), 0u);
    EXPECT_GT(ConsentSettings::VendorConfigTimeoutSeconds(), 0);
}

}  // namespace
