#pragma once
// The engine's debug log: Log, LogWarning, LogError behind one on/off switch.
// Lines go to the console (stderr) and to any sinks that tests or tools add.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogType { Log = 0, Warning = 1, Error = 2 };

class Debug {
public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // The logger switch: off drops every line, errors included.
    static bool logEnabled();
    static void logEnabled(bool on);

    // Console output (stderr); sinks still receive lines when it is off.
    static void console(bool on);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

private:
    static void Write(LogType type, std::string_view message);
};

// Records every line written while it lives; tests read `lines`.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    std::vector<Line> lines;

private:
    int id_;
};
