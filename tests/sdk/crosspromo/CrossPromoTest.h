#pragma once
// A clean SDK with a cross-promotion manager, the app's own package "com.own.game", a
// scripted strong random source and catalogue texts made from a list of games.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sdk/crosspromo/SelfAdsMgr.h"
#include "sdk/crosspromo/StrongRandom.h"
#include "tests/sdk/support/SdkTest.h"

// Gives the scripted seeds in turn (little-endian), then zeros.
class ScriptedRandom : public StrongRandom {
public:
    std::deque<int32_t> seeds;
    void Fill4(uint8_t out[4]) override {
        uint32_t v = 0;
        if (!seeds.empty()) {
            v = static_cast<uint32_t>(seeds.front());
            seeds.pop_front();
        }
        for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

struct GameXml {
    std::string name, package;
    std::string weight = "1";
    std::string icon = "", iconUrl = "", image = "", imageUrl = "";
};

class CrossPromoTest : public SdkTest {
protected:
    static constexpr const char* kOwnPackage = "com.own.game";

    void SetUp() override;
    void TearDown() override;

    // A catalogue document of these games.
    static std::string Catalogue(int version, const std::vector<GameXml>& games);
    // The entries' intervals, as "[start,end)" texts.
    static std::vector<std::string> Intervals(const SelfAdsMgr::List& list);
    // Writes a picture of w × h pixels into the test assets (a resource under "SelfAds/Image/").
    void WriteResourcePicture(const std::string& name, int w, int h) const;
    static std::vector<uint8_t> Png(int w, int h);

    SelfAdsMgr* mgr = nullptr;
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};
