/*
 * Answers questions about the running program from one shared state record, which the static
 * methods of both classes read and write. Paths are worked out when first asked for and then kept,
 * unless a setter has supplied one. A link passes a syntax check, then goes to the replaceable
 * opener or the desktop's, and on failure ends up in the clipboard and in a notice that waits to
 * be collected. Focus and pause changes are passed on to the engine, while quitting and screen
 * settings are plain stored values that other code has to poll.
 */
#include "platform/core/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/core/AssetRoots.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct AppState {
    std::string dataPath;
    std::string persistentPath;
    std::function<bool(const std::string&)> opener;
    std::string notice;   // waiting for the notice overlay
    bool quit = false;
    bool focused = true;
    int width = 1280, height = 720;
    int sleepTimeout = static_cast<int>(SleepTimeout::SystemSetting);
    bool fullScreen = false;
};
// Built on the first call, so it is ready even when another file's static initialiser asks for it.
AppState& App() {
    static AppState s;
    return s;
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// Starts the desktop's opener with the link as its only argument (no shell involved).
bool DesktopOpen(const std::string& url) {
    pid_t pid;
    std::string prog = "xdg-open";
    // The spawn call wants an array of mutable strings ended by a null pointer, hence the writable
    // program name and the cast.
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Applies to the child only: its output and error streams are discarded, and the game's own
    // stay as they are.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&pid, prog.c_str(), &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        Debug::LogWarning("Application: no desktop opener for " + url);
        return false;
    }
    waitpid(pid, nullptr, WNOHANG);
    // True means the opener was started, not that a page was shown.
    return true;
}
}  // namespace

std::string Application::productName() { return "Rushlane"; }
std::string Application::version() { return RUSHLANE_VERSION; }
std::string Application::identifier() { return "com.rushlane.game"; }
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
bool Application::isMobilePlatform() { return false; }

std::string Application::dataPath() {
    auto& s = App();
    // An empty string marks "not looked up yet", so setting an empty path brings the default
    // lookup back.
    if (s.dataPath.empty()) s.dataPath = AssetRoots::Generated();
    return s.dataPath;
}
void Application::dataPath(const std::string& dir) { App().dataPath = dir; }

std::string Application::persistentDataPath() {
    auto& s = App();
    if (s.persistentPath.empty()) {
        std::string home = EnvOr("HOME", "/tmp");
        std::string xdg = EnvOr("XDG_DATA_HOME", home + "/.local/share");
        // The override is used exactly as given, without the added folder name. With only
        // HOME=/home/a set, the result is /home/a/.local/share/rushlane.
        s.persistentPath = EnvOr("RUSHLANE_DATA_DIR", xdg + "/rushlane");
    }
    std::error_code ec;
    // Runs on every call, so a folder set later or deleted meanwhile is created again. A failure
    // is ignored and the path is still returned.
    fs::create_directories(s.persistentPath, ec);
    return s.persistentPath;
}
void Application::persistentDataPath(const std::string& dir) { App().persistentPath = dir; }

std::string Application::temporaryCachePath() {
    std::string p = (fs::temp_directory_path() / "rushlane-cache").string();
    std::error_code ec;
    fs::create_directories(p, ec);
    return p;
}

bool Application::IsWebLink(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    size_t hostStart = url.find("://") + 3;
    if (hostStart >= url.size()) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebLink(url)) {
        Debug::LogWarning("Application: refused to open a link that is not http or https: " + url);
        return false;
    }
    auto& s = App();
    // A custom opener that returns false leads to the same clipboard and notice fallback as a
    // failed desktop opener.
    if (s.opener ? s.opener(url) : DesktopOpen(url)) return true;
    const bool copied = Clipboard::SetText(url);
    ShowNotice("This page cannot be opened here: " + url + (copied ? " (copied to the clipboard)" : ""));
    return false;
}
void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { App().opener = std::move(opener); }

void Application::ShowNotice(const std::string& text) {
    Debug::Log("Notice: " + text);
    App().notice = text;
}
// Reading also clears, so each notice is handed over once; an empty result means none is waiting.
std::string Application::TakeNotice() { return std::exchange(App().notice, std::string()); }

void Application::Quit() { App().quit = true; }
bool Application::quitRequested() { return App().quit; }
void Application::ResetQuit() { App().quit = false; }

bool Application::isFocused() { return App().focused; }
void Application::NotifyFocus(bool focused) {
    // Stored before the broadcast, so a hook that asks isFocused() already gets the new value.
    App().focused = focused;
    Engine::Get().BroadcastFocus(focused);
}
void Application::NotifyPause(bool paused) { Engine::Get().BroadcastPause(paused); }

int Screen::width() { return App().width; }
int Screen::height() { return App().height; }
void Screen::SetSize(int w, int h) {
    App().width = w;
    App().height = h;
}
float Screen::dpi() { return 96.0f; }
int Screen::sleepTimeout() { return App().sleepTimeout; }
void Screen::sleepTimeout(int v) { App().sleepTimeout = v; }
bool Screen::fullScreen() { return App().fullScreen; }
void Screen::fullScreen(bool on) { App().fullScreen = on; }
