#pragma once
// What the game knows of the program around it: paths, platform, focus, links, quitting.
#include <functional>
#include <string>

enum class RuntimePlatform { LinuxPlayer = 13, WindowsPlayer = 2, OSXPlayer = 1, Android = 11, IPhonePlayer = 8 };

class Application {
public:
    static std::string productName();
    static std::string version();
    static std::string identifier();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static bool isEditor() { return false; }

    // Packaged assets (read-only).
    static std::string dataPath();
    static void dataPath(const std::string& dir);
    // Saves and downloads: $RUSHLANE_DATA_DIR, else $XDG_DATA_HOME/rushlane,
    // else ~/.local/share/rushlane. Created on first use.
    static std::string persistentDataPath();
    static void persistentDataPath(const std::string& dir);
    static std::string temporaryCachePath();

    // Opens an http or https link with the desktop's opener; any other link is refused
    // (logged, returns false). A web link no opener takes is copied to the clipboard and
    // shown as a notice, so the player can open it by hand.
    static bool OpenURL(const std::string& url);
    // Replaces the opener (tests, headless runs). An empty function restores the desktop's.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static bool IsWebLink(const std::string& url);

    // A short message for the player where a phone's system would have shown its own
    // sheet (a share, a page that cannot open): logged, and held until the screens' notice
    // overlay takes it (the latest one wins).
    static void ShowNotice(const std::string& text);
    static std::string TakeNotice();

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    static bool isFocused();
    // Called by the window or the headless driver; tells every behaviour.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
};

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

class Screen {
public:
    static int width();
    static int height();
    // The window (or a headless run) reports its size here.
    static void SetSize(int width, int height);
    static float dpi();
    static int sleepTimeout();
    static void sleepTimeout(int value);
    static void sleepTimeout(SleepTimeout value) { sleepTimeout(static_cast<int>(value)); }
    static bool fullScreen();
    static void fullScreen(bool on);
};
