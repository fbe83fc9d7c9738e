/*
 * Checks how captured pixels become PNG files and how capture requests queue up, without a window.
 * Files are written to disk and decoded again, so the tests judge the picture itself and not the
 * bytes of the format.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture2D.h"

namespace {
namespace fs = std::filesystem;

// Stream buffer iterators read raw bytes and skip no whitespace. A file that cannot be opened
// gives an empty vector.
std::shared_ptr<Texture2D> ReadPng(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Texture2D::FromBytes(bytes);
}

TEST(ScreenCaptureTest, WritesBottomUpRowsAsAnOpaqueTopDownPng) {
    // The process id keeps test runs side by side from writing to the same file.
    fs::path file = fs::temp_directory_path() / ("rl_capture_" + std::to_string(::getpid()) + ".png");
    // Two rows as GL reads them: the bottom row (red, half transparent) first, then the top (blue).
    std::vector<uint8_t> rows = {255, 0, 0, 128, 255, 0, 0, 128, 0, 0, 255, 255, 0, 0, 255, 255};
    ASSERT_TRUE(ScreenCapture::WritePng(file.string(), 2, 2, rows));
    auto png = ReadPng(file);
    fs::remove(file);
    ASSERT_TRUE(png);
    // Blue was given last but is the top row of the picture. Red went in with alpha 128 and comes
    // back opaque, equal to Color::red().
    EXPECT_EQ(png->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(png->GetPixel(1, 1), Color::red());
}

TEST(ScreenCaptureTest, RefusesMissingPixelsAndUnwritablePaths) {
    Debug::console(false);
    LogCapture log;
    // A 4 by 4 picture needs 4 × 4 × 4 = 64 bytes and gets 8, so it is refused before a file
    // appears. Each refusal logs one line.
    EXPECT_FALSE(ScreenCapture::WritePng("/tmp/never.png", 4, 4, std::vector<uint8_t>(8)));
    EXPECT_FALSE(ScreenCapture::WritePng("/nonexistent-dir/x.png", 1, 1, std::vector<uint8_t>(4)));
    EXPECT_EQ(log.Count("ScreenCapture"), 2);
    EXPECT_FALSE(fs::exists("/tmp/never.png"));
}

TEST(ScreenCaptureTest, RequestsAreTakenOnce) {
    ScreenCapture::CaptureScreenshot("a.png");
    ScreenCapture::CaptureScreenshot("b.png");
    // Taking the requests returns them in the order they were made and empties the queue, so a
    // capture is not written twice.
    EXPECT_EQ(ScreenCapture::TakeRequests(), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(ScreenCapture::TakeRequests().empty());
}
}  // namespace
