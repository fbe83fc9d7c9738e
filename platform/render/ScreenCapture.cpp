/*
 * Queues screenshot paths until the renderer collects them, then turns the pixels it read back
 * into PNG files. The queue has no lock, so requests and collection belong on one thread.
 */
#include "platform/render/ScreenCapture.h"

#include <cstring>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"

namespace {
std::vector<std::string>& Pending() {
    static std::vector<std::string> p;
    return p;
}
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path) { Pending().push_back(path); }

// Swapping with an empty vector hands over all requests and clears the queue in one step, so none
// is served twice.
std::vector<std::string> ScreenCapture::TakeRequests() {
    std::vector<std::string> out;
    out.swap(Pending());
    return out;
}

bool ScreenCapture::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    size_t row = static_cast<size_t>(width) * 4;
    // The signs are tested first because row means nothing for a negative width. An empty buffer
    // is refused here too.
    if (width <= 0 || height <= 0 || rgba.size() < row * static_cast<size_t>(height)) {
        Debug::LogError("ScreenCapture: no picture to write to " + path);
        return false;
    }
    Texture2D image(width, height);
    auto& px = image.rgba();
    // Turns the picture over: with 100 rows, row 0 is copied from row 99.
    for (int y = 0; y < height; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * row], &rgba[static_cast<size_t>(height - 1 - y) * row], row);
    // The window's alpha is whatever blending left there; a screenshot is opaque.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    auto png = image.EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out || png.empty()) {
        Debug::LogError("ScreenCapture: could not write " + path);
        return false;
    }
    Debug::Log("ScreenCapture: wrote " + path);
    return true;
}
