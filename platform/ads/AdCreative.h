#pragma once
// What a served ad shows: an advertiser and a picture drawn for it. The picture is made
// from the creative's own pattern seed, so the same ad always looks the same.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Random.h"

class Texture2D;

struct AdCreative {
    std::string advertiser = "Advertiser";
    bool isTest = false;    // served for one of the network's test unit ids
    Color top, bottom, accent;
    uint64_t pattern = 1;

    static AdCreative Draw(Random::Stream& stream, const std::vector<std::string>& advertisers, bool isTest);
    // A vertical gradient crossed by a band and a few discs in the accent colour.
    std::shared_ptr<Texture2D> Paint(int width, int height) const;
};
