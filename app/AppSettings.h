#pragma once
// Launch choices that modules started later read (the audio module reads `mute`).
struct AppSettings {
    bool mute = false;

    static AppSettings& Get();
};
