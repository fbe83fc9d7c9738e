// Reading outside data: local files of any kind, and JSON of any shape.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/core/BoundedFile.h"
#include "platform/core/OutsideJson.h"

namespace {
namespace fs = std::filesystem;

TEST(BoundedFile, ReadsOnlyRegularFilesUpToTheCap) {
    // The process id keeps runs going on at the same time apart, and the removal clears what an
    // earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("rl-bounded-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "doc.json") << "0123456789";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "doc.json", dir / "link");
    struct Case {
        const char* name;
        size_t cap;
        int code;   // 0: read
    };
    // The cap is inclusive: ten bytes pass at 10 and give EFBIG at 9. Links are judged by their
    // target, so "link" reads as the document while "zero" is refused as a device.
    for (Case c : {Case{"doc.json", 10, 0}, Case{"link", 100, 0}, Case{"doc.json", 9, EFBIG},
                   Case{"folder", 100, EISDIR}, Case{"fifo", 100, EINVAL}, Case{"zero", 100, EINVAL},
                   Case{"missing", 100, ENOENT}}) {
        SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
        std::string error;
        int code = 0;
        auto data = BoundedFile::Read((dir / c.name).string(), c.cap, &error, &code);
        EXPECT_EQ(data.has_value(), c.code == 0) << error;
        if (data) {
            EXPECT_EQ(*data, "0123456789");
        } else {
            EXPECT_EQ(code, c.code);
            EXPECT_NE(error.find(c.name), std::string::npos);
        }
    }
    // Links are removed without being followed, so /dev/zero itself is not touched.
    fs::remove_all(dir);
}

TEST(OutsideJson, NestingPastTheLimitIsRefusedWithoutRecursion) {
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Object, array and inner object make 3. The escaped quote keeps the last text open, so the
    // bracket after it is still text.
    EXPECT_EQ(OutsideJson::Depth(R"({"a": "[[[[", "b": [{"c": "\"]"}]})", 100), 3u);   // brackets in texts do not count
    // 64 levels is the deepest accepted. At 100000, one call per level could exhaust the stack, so
    // the refusal must come first.
    EXPECT_FALSE(OutsideJson::Parse(nested(64)).is_discarded());
    EXPECT_TRUE(OutsideJson::Parse(nested(65)).is_discarded());
    EXPECT_TRUE(OutsideJson::Parse(nested(100000)).is_discarded());
    // Text cut short gives the same discarded value as excess depth, so one check covers both.
    EXPECT_TRUE(OutsideJson::Parse("{\"a\": ").is_discarded());
    EXPECT_EQ(OutsideJson::Parse(R"({"a": [1, {"b": 2}]})")["a"][1]["b"], 2);
}
}  // namespace
