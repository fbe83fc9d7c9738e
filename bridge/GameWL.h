#pragma once
// One game of the legacy promotion feed: a button in a row, or a full-screen picture.
#include <cstdint>
#include <memory>
#include <string>

class Texture2D;

struct GameWL {
    int32_t adtype = 0;          // 0: a button in the row; 1: a full-screen picture
    std::string name;
    std::string package;         // the game's store package id, or a web address ("http…")
    std::string img;             // where its picture is downloaded from
    std::string filename;        // the picture's file name in the SDK's folder (checked before use)
    bool bMenuShow = true;       // the button shows in the MENU state
    bool bStoreShow = false;     // … in the states without a flag of their own
    bool bPlayShow = true;       // … in PAUSE, GAMEPLAY and GAMEOVER
    bool bExitShow = false;      // … in EXIT
    int32_t showinterval = 180;  // seconds between two full-screen showings
    int32_t showcount = 2;       // most full-screen showings per process
    int32_t hasShowCount = 0;    // full-screen showings so far
    std::shared_ptr<Texture2D> texture;   // the loaded picture, scaled to the screen; null until loaded
};
