#pragma once
// Every promotion picture the build paints: the promoted games' icons and large images
// (the shipped catalogue's under "SelfAds/Image/", the ones only the services stand-in
// offers under "Services/", one large image as JPEG), the three defaults, the promotion feed's
// placeholder and close button, and the pictures the stand-in's feed hands out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/promoart/PromoCanvas.h"

struct PromoArtFile {
    std::string path;   // under the generated assets, with its extension
    int width = 0, height = 0;
    std::function<PromoPicture()> paint;
};

std::vector<PromoArtFile> PromoArtFiles();
// The file's encoded bytes (PNG, or JPEG for a ".jpg" path).
std::vector<uint8_t> Encode(const PromoArtFile& file);
