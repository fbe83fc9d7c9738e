#pragma once
// A launch with no window and no sound device, as `rushlane sim` and `rushlane ui` boot:
// the preferences folder (a fresh temporary one unless named), silent sound, no figure
// posed (nothing is drawn), what every launch installs (LaunchBoot.h: the host stand-in,
// its messages, the game's scenes), the analytics file (checked to be a file it can
// write), the simulated ad network and the consent dialog's answer. Finish (or the
// destructor) resets the engine, closes the preferences and removes a temporary folder.
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"

class HeadlessLaunch {
public:
    HeadlessLaunch() = default;
    HeadlessLaunch(const HeadlessLaunch&) = delete;
    HeadlessLaunch& operator=(const HeadlessLaunch&) = delete;
    ~HeadlessLaunch();

    // Empty when the launch is ready for "Start"; else what was wrong with an option or file.
    // `drawn`: a window shows the launch (figures are posed, art is read). `prefsOpen` runs
    // once the preferences are open, before anything reads them.
    std::string Start(const BootOptions& options, bool drawn = false, const std::function<void()>& prefsOpen = {});
    void Finish();

private:
    std::filesystem::path prefsDir_;
    bool temporaryPrefs_ = false;
    bool started_ = false;
};
