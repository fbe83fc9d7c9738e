#pragma once
// Coins the menu grants for each day of the sign-in run, day 1 first: the tiles show them
// and the grant reads them, so the two cannot disagree.
#include <array>
#include <cstdint>

inline constexpr std::array<int32_t, 7> kSignRewards{200, 300, 500, 800, 1200, 1600, 3000};
