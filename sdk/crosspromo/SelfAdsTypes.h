#pragma once
// The shapes shared by the cross-promotion manager, its panels and its units.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/QbSDKAd.h"

class SelfAd;

// A panel's or unit's report of what happened (impression, close, reward, click).
using ActionAdState = std::function<void(QbSDK::Ad::AdState)>;
// Supplies a game to show: a fresh weighted draw at every call; none when there is none.
using GetSelfAd = std::function<std::shared_ptr<SelfAd>()>;
// Package ids a caller prefers (one is picked at random); empty: the weighted draw.
using ConfigAds = std::vector<std::string>;

enum class BannerPosition { TOP = 0, BOTTOM = 1, CENTER = 2 };
// Banner shows a game's icon, MediumRectangle its large picture.
enum class BannerSize { Banner = 0, MediumRectangle = 1 };

enum class AnchorPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};
