#pragma once
// The window build: opens the window, installs input and rendering, loads the start
// scene and runs frames on the real clock until the window closes (or, with
// --screenshot, until the picture is written).
#include "app/AppOptions.h"

class WindowApp {
public:
    explicit WindowApp(WindowOptions options) : options_(std::move(options)) {}
    // The process's exit code.
    int Run();

private:
    std::string FirstScene() const;
    WindowOptions options_;
};
