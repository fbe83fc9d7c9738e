/*
 * Checks how file names become paths, how package ids become store addresses, and what the
 * download, share and rate actions leave behind. The path tests pass in a set of platform paths,
 * so the rules of one system can be checked while running on another; calls without that set use
 * the running application's own folders. The action tests call SdkTools and then read the captured
 * log, the analytics event list and the addresses collected in `opened`. A log capture, share
 * sheet, clipboard or opener has to be in place before the call it observes.
 */
#include <gtest/gtest.h>

#include "platform/core/Clipboard.h"

#include "platform/core/Debug.h"
#include "platform/services/ReviewManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/tools/SdkTools.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;
using Paths = SdkTools::PlatformPaths;

class SdkToolsTest : public SdkTest {};

TEST_F(SdkToolsTest, WritablePathsByPlatform) {
    struct Case {
        RuntimePlatform platform;
        std::string persistent;
        std::string expected;
    };
    // On Android the last folder of the persistent path is replaced by the file name:
    // /data/user/0/app/files gives /data/user/0/app/f. The other two platforms append the name to
    // the whole path.
    const Case cases[] = {
        {RuntimePlatform::Android, "/data/user/0/app/files", "/data/user/0/app/f"},
        {RuntimePlatform::IPhonePlayer, "/var/mobile/Containers/Data/Application/A1/Documents",
         "/var/mobile/Containers/Data/Application/A1/Documents/f"},
        // The desktop writes in the persistent-data folder, never beside the program.
        {RuntimePlatform::LinuxPlayer, "/home/u/.local/share/rushlane", "/home/u/.local/share/rushlane/f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The second and fourth paths both point at the program's own folder, so a result built
        // from either of them cannot match.
        Paths paths{c.platform, "/opt/rushlane/assets", c.persistent, "/opt/rushlane/assets"};
        EXPECT_EQ(SdkTools::PathForFile("f", paths), c.expected);
    }
    // Without explicit paths the file lands in the data folder that the fixture made for this
    // test.
    EXPECT_EQ(SdkTools::PathForFile("RemoteSelfAdsXMLData"), (dataDir / "RemoteSelfAdsXMLData").string());
}

TEST_F(SdkToolsTest, FileNamesThatCouldLeaveTheFolderAreRefused) {
    // Covers parent and current folder names, an empty name, both kinds of slash, an absolute path
    // and a line break. Such a name is refused outright, not trimmed into a usable one.
    const std::vector<std::string> names = {"../escape.png", "..", ".", "", "icons/a.png", "/etc/passwd", "a\\b.png",
                                            "a\nb"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name lets the count below prove that one refusal logs exactly one
        // line.
        LogCapture log;
        EXPECT_EQ(SdkTools::PathForFile(name), std::nullopt);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].type, LogType::Error);
        EXPECT_TRUE(log.Contains("refused file name"));
    }
    // Dots inside a longer name are fine; ".." is refused only as the whole name or where a slash
    // comes with it.
    EXPECT_TRUE(SdkTools::PathForFile("icon_1.png..bak"));
}

TEST_F(SdkToolsTest, PackagedFileAddressesByPlatform) {
    struct Case {
        RuntimePlatform platform;
        std::string expected;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, "jar:file:///data/app/game.apk!/assets/appConfig.json"},
        {RuntimePlatform::IPhonePlayer, "file:///app/Data/Raw/appConfig.json"},
        {RuntimePlatform::OSXPlayer, "file:///app/Data/Raw/appConfig.json"},
        {RuntimePlatform::LinuxPlayer, "/app/Data/Raw/appConfig.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Paths paths{c.platform, "/data/app/game.apk", "/data/user/0/app/files", "/app/Data/Raw"};
        EXPECT_EQ(SdkTools::GetDataFilePath("appConfig.json", paths), c.expected);
    }
    // Here: the packaged file itself.
    EXPECT_TRUE(std::filesystem::is_regular_file(SdkTools::GetDataFilePath("appConfig.json")));
}

TEST_F(SdkToolsTest, PackageIds) {
    for (const char* good : {"com.rushlane.game", "a", "com.x_y.z9"}) EXPECT_TRUE(SdkTools::IsPackageId(good)) << good;
    // Every part between dots must be non-empty, and characters such as & and ? are out because
    // they have a meaning of their own in the store address.
    for (const char* bad : {"", ".com", "com.", "com..x", "com.x&id=y", "com x", "com/x", "com.x?y"})
        EXPECT_FALSE(SdkTools::IsPackageId(bad)) << bad;
}

TEST_F(SdkToolsTest, DownloadOpensTheStorePage) {
    LogCapture log;
    SdkTools::Download("com.other.game");
    EXPECT_TRUE(log.Contains("Download: com.other.game"));
    // Compares the whole list, so the download must record this one event and no other.
    EXPECT_EQ(Analytics::EventList, Names{"Other_Download_com.other.game"});
    EXPECT_EQ(opened, Names{"https://play.google.com/store/apps/details?id=com.other.game"});
}

TEST_F(SdkToolsTest, AStorePageForTextThatIsNoPackageIdIsRefused) {
    LogCapture log;
    SdkTools::Download("x&id=evil");
    SdkTools::ShareOther("x y");
    EXPECT_TRUE(opened.empty());
    // One refusal for each of the two calls.
    EXPECT_EQ(log.Count("not a package id"), 2);
}

TEST_F(SdkToolsTest, ShareHandsTheTextToTheShareSheet) {
    std::vector<SdkTools::Share> shares;
    // The sheet must be set before sharing, since without one the text goes to the clipboard, as
    // the next test shows. It writes into a local vector, so it must not be called once this test
    // has returned.
    SdkTools::SetShareSheet([&](const SdkTools::Share& s) { shares.push_back(s); });
    LogCapture log;
    SdkTools::ShareOther("com.rushlane.game");
    EXPECT_TRUE(log.Contains("ShareOther:com.rushlane.game"));
    EXPECT_EQ(Analytics::EventList, Names{"Other_ShareOther_com.rushlane.game"});
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].chooserTitle, "Share Games");
    EXPECT_EQ(shares[0].subject, Application::productName());
    EXPECT_EQ(shares[0].text, Application::productName() +
                                  " Great Game. Download Url https://play.google.com/store/apps/details?id=com.rushlane.game");
}

// The desktop has no share sheet and may have no opener: what a phone would hand to the
// system goes to the clipboard and is shown, so the player can paste or open it by hand.
TEST_F(SdkToolsTest, WithNoShareSheetOrOpenerTheTextGoesToTheClipboardAndIsShown) {
    std::vector<std::string> copied;
    Clipboard::SetBackend([&](const std::string& t) {
        copied.push_back(t);
        return true;
    });
    // Discards a notice left from before, so the one read below comes from ShareOther.
    Application::TakeNotice();
    const std::string link = "https://play.google.com/store/apps/details?id=com.rushlane.game";

    SdkTools::ShareOther("com.rushlane.game");
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], Application::productName() + " Great Game. Download Url " + link);
    std::string shown = Application::TakeNotice();
    EXPECT_NE(shown.find("Copied to the clipboard"), std::string::npos) << shown;

    // Returning false says that the address could not be opened, which sends OpenGooglePlay to the
    // clipboard. Only the link is copied this time, without the sharing text.
    Application::SetUrlOpener([](const std::string&) { return false; });   // no desktop opener
    SdkTools::OpenGooglePlay("com.rushlane.game");
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[1], link);
    shown = Application::TakeNotice();
    EXPECT_NE(shown.find(link), std::string::npos) << shown;

    Clipboard::SetBackend({});   // no clipboard either: the address is still shown
    SdkTools::OpenGooglePlay("com.rushlane.game");
    shown = Application::TakeNotice();
    EXPECT_NE(shown.find(link), std::string::npos);
    EXPECT_EQ(shown.find("copied"), std::string::npos) << shown;
}

TEST_F(SdkToolsTest, RateRunsTheReviewFlow) {
    LogCapture log;
    // The launch count is compared with its value before the call, so earlier launches do not
    // matter.
    int launches = ReviewManager::launches();
    SdkTools::Rate("com.rushlane.game");
    EXPECT_TRUE(log.Contains("Rate: com.rushlane.game"));
    EXPECT_EQ(Analytics::EventList, Names{"Other_Rate_com.rushlane.game"});
    // The review flow needs some frames to finish; the launch and the store page are checked after
    // them.
    driver.Step(3);
    EXPECT_EQ(ReviewManager::launches(), launches + 1);
    // The store address is expected to carry the application's own identifier, while the log line
    // and the event carry the id passed to Rate.
    EXPECT_EQ(opened, Names{"https://play.google.com/store/apps/details?id=" + Application::identifier()});
}
}  // namespace
