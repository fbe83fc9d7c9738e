/*
 * Sends each log line to stderr and to the registered sinks, under one mutex that also guards the
 * switches and the sink table. LogCapture is a sink tied to an object's lifetime: it registers
 * when constructed and unregisters when destroyed.
 */
#include "platform/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

namespace {
struct LogState {
    std::mutex mutex;   // lines may come from worker threads of outside SDKs
    bool enabled = true;
    bool console = true;
    int nextId = 1;
    std::map<int, Debug::Sink> sinks;
    std::shared_ptr<spdlog::logger> out;
};
LogState& State() {
    static LogState s;
    return s;
}
// Creates the logger on the first line printed. Call it with the mutex held, since it may write
// `out`.
spdlog::logger& Console(LogState& s) {
    if (!s.out) {
        s.out = spdlog::stderr_color_st("rushlane");
        s.out->set_pattern("%^%L%$ %v");
    }
    return *s.out;
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.enabled) return;
    std::string text(message);
    if (s.console) {
        auto& c = Console(s);
        switch (type) {
            case LogType::Log: c.info(text); break;
            case LogType::Warning: c.warn(text); break;
            case LogType::Error: c.error(text); break;
        }
    }
    // Sinks run in id order with the mutex held, and it is not recursive: a sink must not log, or
    // add or remove sinks.
    for (auto& [id, sink] : s.sinks) sink(type, text);
}

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }

bool Debug::logEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}
void Debug::logEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().enabled = on;
}
void Debug::console(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}
int Debug::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids only count up, so a removed sink's id does not come to mean a later one.
    int id = State().nextId++;
    State().sinks[id] = std::move(sink);
    return id;
}
void Debug::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay where it is until its destructor removes the
    // sink.
    id_ = Debug::AddSink([this](LogType t, const std::string& m) { lines.push_back({t, m}); });
}
LogCapture::~LogCapture() { Debug::RemoveSink(id_); }
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
int LogCapture::Count(std::string_view text) const {
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int n = 0;
    for (auto& l : lines)
        if (l.message.find(text) != std::string::npos) ++n;
    return n;
}
