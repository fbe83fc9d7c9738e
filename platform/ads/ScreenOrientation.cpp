/*
 * Gives each orientation its enumerator's spelling as a string literal; a value outside the five,
 * such as a cast 0, falls past the switch to "Unknown".
 */
#include "platform/ads/ScreenOrientation.h"

const char* Name(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}
