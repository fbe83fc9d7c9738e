/*
 * Defines the two named sizes and names a size by comparing both dimensions, so 300x50 matches
 * neither.
 */
#include "platform/ads/AdSize.h"

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::MediumRectangle{300, 250};

std::string AdSize::Name() const {
    if (*this == Banner) return "Banner";
    if (*this == MediumRectangle) return "MediumRectangle";
    return std::to_string(width_) + "x" + std::to_string(height_);
}
