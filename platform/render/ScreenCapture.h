#pragma once
// Screenshots of the window as PNG files. A request is served once the frame has been
// drawn, before it is presented; without a renderer (headless runs) none is served.
#include <cstdint>
#include <string>
#include <vector>

class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& path);
    // The requests made since the last call (the renderer serves them, or drops them).
    static std::vector<std::string> TakeRequests();
    // Writes rows given bottom row first (as GL reads them) as an opaque, top-down PNG.
    // False (logged) when the file cannot be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& bottomUpRgba);
};
