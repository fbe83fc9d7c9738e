/*
 * Gives each banner position its name; a number cast from outside the enum yields "Unknown", where
 * the ad format's Name gives an empty string.
 */
#include "platform/ads/AdPosition.h"

const char* Name(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
    }
    return "Unknown";
}
