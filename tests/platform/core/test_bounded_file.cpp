// Reading a file named from outside: only regular files, never more than the cap, and
// nothing that could block (a pipe) or run on for ever (a device).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/BoundedFile.h"

namespace fs = std::filesystem;

class BoundedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rushlane-bounded-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    fs::path dir;
};

TEST_F(BoundedFileTest, ReadsARegularFileWithinTheCap) {
    std::string error;
    EXPECT_EQ(BoundedFile::Read(Write("a", "12345"), 5, error), "12345");
    EXPECT_EQ(BoundedFile::Read(Write("empty", ""), 5, error), "");
}

TEST_F(BoundedFileTest, RefusesWhatIsNotASmallRegularFile) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);   // no writer: a plain read would block for ever
    struct Case {
        const char* name;
        std::string path;
        const char* said;
    };
    for (const Case& c : {Case{"over the cap", Write("big", "123456"), "larger than 5 bytes"},
                          Case{"folder", dir.string(), "is a folder"},
                          Case{"endless device", "/dev/zero", "not a regular file"},
                          Case{"pipe", fifo, "not a regular file"},
                          Case{"missing", (dir / "none").string(), "cannot read"}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(BoundedFile::Read(c.path, 5, error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}
