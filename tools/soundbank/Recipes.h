#pragma once
// Every clip the game names, and the function that synthesises it. The clip name is
// the asset name the game loads ("Sounds/<name>"), spelling included.
#include <span>
#include <string_view>

#include "tools/soundbank/SoundBuffer.h"

namespace sb {

struct Recipe {
    std::string_view name;
    SoundBuffer (*render)();
};

std::span<const Recipe> Recipes();
// Null for a name that has no recipe.
const Recipe* FindRecipe(std::string_view name);

// UiSounds.cpp
SoundBuffer ButtonClick();
SoundBuffer NoUse();
SoundBuffer Buy();
SoundBuffer CarUp();
SoundBuffer ErrorBuzz();
SoundBuffer Unlocked();
SoundBuffer UnlockAni();
SoundBuffer FreeCoins();
SoundBuffer PlayClick();
SoundBuffer ClockTicking();

// CarSounds.cpp
SoundBuffer MetalHit();
SoundBuffer WallScrape();
SoundBuffer MediumHorn0();
SoundBuffer MediumHorn1();
SoundBuffer PlayerHorn();
SoundBuffer CarCrash();
SoundBuffer BoostWhoosh();
SoundBuffer GearShift();
SoundBuffer Overtake();
SoundBuffer Siren();

// EngineLoop.cpp
SoundBuffer EngineLoop();

// Music.cpp
SoundBuffer BackgroundMusic();

}  // namespace sb
