#pragma once
// The kit's colours (docs/art-direction.md names them).
#include "tools/uikit/Raster.h"

namespace uk::pal {
inline const Rgba kInk = Hex(0x14213D);          // text on light panels, outlines
inline const Rgba kNight = Hex(0x0E1628);        // HUD plates (used translucent)
inline const Rgba kCream = Hex(0xFFF8EC);        // dialog faces
inline const Rgba kWhite = Hex(0xFFFFFF);
inline const Rgba kAmber = Hex(0xFFB703);        // primary: play, continue, collect
inline const Rgba kAmberDeep = Hex(0xFB8500);
inline const Rgba kSky = Hex(0x3A86FF);          // secondary: settings, back, share
inline const Rgba kSkyDeep = Hex(0x1F5FD1);
inline const Rgba kGo = Hex(0x4CD137);           // gas, OK
inline const Rgba kGoDeep = Hex(0x2E9E1F);
inline const Rgba kStop = Hex(0xFF4757);         // brake, quit, wrong way
inline const Rgba kStopDeep = Hex(0xC81E34);
inline const Rgba kBoost = Hex(0x00E5FF);        // boost fuel
inline const Rgba kBoostDeep = Hex(0x0091EA);
inline const Rgba kGold = Hex(0xFFD23F);         // coins, stars, trophies
inline const Rgba kGoldDeep = Hex(0xE09F00);
inline const Rgba kSlate = Hex(0x9AA3B5);        // disabled faces
inline const Rgba kSlateDeep = Hex(0x6B7385);
inline const Rgba kShadow = Hex(0x000000, 0.35f);
}  // namespace uk::pal
