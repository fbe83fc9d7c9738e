/*
 * Ties each clip name to the function that renders it, in one compile-time table that callers
 * either walk whole or search by name.
 */
#include "tools/soundbank/Recipes.h"

#include <algorithm>
#include <array>

namespace sb {

namespace {

// Order affects export time: the workers claim indices upward from 0, so a slow recipe near the
// end could keep one thread busy after the rest finish.
constexpr std::array kRecipes{
    Recipe{"BGM0", BackgroundMusic},
    Recipe{"ButtonClick", ButtonClick},
    Recipe{"NoUse", NoUse},
    Recipe{"buy", Buy},
    Recipe{"CarUp", CarUp},
    Recipe{"error", ErrorBuzz},
    Recipe{"Unlocked", Unlocked},
    Recipe{"UnlockAni", UnlockAni},
    Recipe{"FreeCoins", FreeCoins},
    Recipe{"PlayClick", PlayClick},
    Recipe{"ClockTicking", ClockTicking},
    Recipe{"ZQ", MetalHit},
    Recipe{"Moca", WallScrape},
    Recipe{"medium_horn_0", MediumHorn0},
    Recipe{"medium_horn_1", MediumHorn1},
    Recipe{"Collsion", CarCrash},
    Recipe{"dq", BoostWhoosh},
    Recipe{"gear", GearShift},
    Recipe{"CC", Overtake},
    Recipe{"Car_Horn2", PlayerHorn},
    Recipe{"EngineLoop", EngineLoop},
    Recipe{"Siren", Siren},
};

}  // namespace

std::span<const Recipe> Recipes() { return kRecipes; }

const Recipe* FindRecipe(std::string_view name) {
    const auto it = std::find_if(kRecipes.begin(), kRecipes.end(), [&](const Recipe& r) { return r.name == name; });
    // Points into the static table, so it stays valid for the whole run.
    return it == kRecipes.end() ? nullptr : &*it;
}

}  // namespace sb
