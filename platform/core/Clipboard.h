#pragma once
// The desktop's clipboard. The window installs the system's (SDL's) while it is open;
// without one (headless runs, tests) nothing is copied.
#include <functional>
#include <string>

class Clipboard {
public:
    // Copies `text`; false when there is no clipboard or it refused.
    static bool SetText(const std::string& text);
    // The system's clipboard, or none (an empty function).
    static void SetBackend(std::function<bool(const std::string&)> backend);
};
