/*
 * Saves and reads real files in the test's data folder and checks how FileMgr reports trouble. A
 * failure has to show in three places: the returned value, the log, and two analytics events, the
 * second of which adds the kind of error to the first.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/tools/FileMgr.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

class FileMgrTest : public SdkTest {};

TEST_F(FileMgrTest, SavedBytesReadBackWhole) {
    const std::string path = (dataDir / "RemoteSelfAdsXMLData").string();
    // The zero byte would cut the data short if it were handled as a C string, and 0xff is not
    // valid text.
    FileMgr::Bytes bytes{'<', 0, 0xff, '>'};
    EXPECT_FALSE(FileMgr::Exists(path));
    ASSERT_TRUE(FileMgr::SaveFile(bytes, path));
    EXPECT_TRUE(FileMgr::Exists(path));
    EXPECT_EQ(FileMgr::ReadFile(path), bytes);

    // One byte over four: remains of the longer file would show up in the read.
    FileMgr::Bytes shorter{'x'};
    ASSERT_TRUE(FileMgr::SaveFile(shorter, path));
    EXPECT_EQ(FileMgr::ReadFile(path), shorter);
    for (const auto& entry : fs::directory_iterator(dataDir))   // nothing left beside it
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos);
}

TEST_F(FileMgrTest, ReadingAMissingFileGivesNoneAndReportsWhy) {
    LogCapture log;
    EXPECT_EQ(FileMgr::ReadFile((dataDir / "absent").string()), std::nullopt);
    EXPECT_TRUE(log.Contains("FileMgr: ReadFile Path:"));
    EXPECT_EQ(log.lines.back().type, LogType::Error);
    EXPECT_TRUE(log.Contains("FileMgr: ReadFile Error:"));
    EXPECT_EQ(Analytics::EventList,
              (Names{"FireMgr_ReadFile_Failed", Analytics::CheckEventNameLength("FireMgr_ReadFile_Failed_FileNotFoundException")}));
}

TEST_F(FileMgrTest, FailedWritesReportTheirKindAndLeaveTheOldFile) {
    struct Case {
        fs::path path;
        const char* kind;
    };
    fs::create_directories(dataDir / "folder");
    // The first path lacks its parent folder; the second names an existing folder, which cannot be
    // written as a file.
    const Case cases[] = {
        {dataDir / "no-such-dir" / "file", "DirectoryNotFoundException"},
        {dataDir / "folder", "UnauthorizedAccessException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The list grows across rows, so it is emptied to compare one failure at a time.
        Analytics::EventList.clear();
        LogCapture log;
        EXPECT_FALSE(FileMgr::SaveFile({'a'}, c.path.string()));
        EXPECT_TRUE(log.Contains("FileMgr: SaveFile Error:"));
        EXPECT_EQ(Analytics::EventList,
                  (Names{"FireMgr_SaveFile_Failed",
                         Analytics::CheckEventNameLength(std::string("FireMgr_SaveFile_Failed_") + c.kind)}));
    }
    // The failed saves neither replaced the folder nor created the missing parent.
    EXPECT_TRUE(fs::is_directory(dataDir / "folder"));
    EXPECT_FALSE(fs::exists(dataDir / "no-such-dir"));
}
}  // namespace
