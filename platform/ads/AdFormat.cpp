/*
 * Maps ad formats to their settings words and back. Parsing compares against Name, so the words
 * are written once and must match exactly, including case.
 */
#include "platform/ads/AdFormat.h"

const char* Name(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "appOpen";
    }
    return "";
}

std::optional<AdFormat> ParseAdFormat(const std::string& word) {
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        if (word == Name(f)) return f;
    return std::nullopt;
}
