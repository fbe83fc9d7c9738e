#pragma once
// The game's desktop window: an SDL window with an OpenGL 3.3 core context. Its events
// go to the engine: keys, mouse (y flipped to a bottom-left origin), touch and gamepads
// to Input; the size to Screen; focus and minimising to Application; closing to
// Application::Quit. F11 toggles full screen, and so does the game through
// Screen::fullScreen. One window at a time; headless runs never make one.
#include <memory>
#include <string>

#include <stdexcept>

struct WindowConfig {
    std::string title = "Rushlane";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;   // off for benchmarks
    // Render with no screen (SDL's offscreen driver). Without it, a machine with no
    // display is an error rather than a window nobody sees.
    bool offscreen = false;
};

// No display to open a window on (and offscreen rendering was not asked for).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Throws NoDisplayError when there is no display, std::runtime_error when SDL, the
    // window or the GL context cannot start.
    explicit Window(const WindowConfig& config = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event.
    void PumpEvents();
    // Presents the frame.
    void Swap();

    // Drawable size in pixels.
    int width() const;
    int height() const;
    void SetSize(int width, int height);
    bool fullscreen() const;
    void fullscreen(bool on);
    bool vsync() const;
    void vsync(bool on);
    bool minimized() const;
    // The refresh rate of the window's display in Hz; 0 when it is not known.
    int refreshRate() const;
    // SDL's video driver ("x11", "wayland", "offscreen", …).
    const std::string& videoDriver() const;
    // No screen behind it: presenting does not wait for anything.
    bool offscreen() const { return videoDriver() == "offscreen"; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
