#pragma once
// The names of the game's sounds, each an audio asset under the sound service's folder.
struct MusicName {
    static constexpr const char* BGM0 = "BGM0";                 // menu and garage music
    static constexpr const char* ButtonClick = "ButtonClick";   // screen buttons
    static constexpr const char* NoUse = "NoUse";
    static constexpr const char* buy = "buy";
    static constexpr const char* CarUp = "CarUp";
    static constexpr const char* error = "error";
    static constexpr const char* Unlocked = "Unlocked";
    static constexpr const char* UnlockAni = "UnlockAni";
    static constexpr const char* FreeCoins = "FreeCoins";
    static constexpr const char* PlayClick = "PlayClick";
    static constexpr const char* ClockTicking = "ClockTicking";
    static constexpr const char* ZQ = "ZQ";                         // contact with traffic, played where it happens
    static constexpr const char* Moca = "Moca";                     // scraping a wall (loop)
    static constexpr const char* medium_horn_0 = "medium_horn_0";   // a traffic car's horn
    static constexpr const char* medium_horn_1 = "medium_horn_1";
    static constexpr const char* Collsion = "Collsion";             // crash
    static constexpr const char* dq = "dq";                         // boost
    static constexpr const char* gear = "gear";                     // gear shift
    static constexpr const char* CC = "CC";                         // overtake
    static constexpr const char* Car_Horn2 = "Car_Horn2";           // the player car's horn
};
