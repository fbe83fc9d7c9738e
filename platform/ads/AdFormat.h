#pragma once
// The four kinds of advertisement the network serves; each unit id belongs to one of them.
#include <optional>
#include <string>

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };

// "banner", "interstitial", "rewarded", "appOpen": the words of the network's settings.
const char* Name(AdFormat format);
std::optional<AdFormat> ParseAdFormat(const std::string& word);
