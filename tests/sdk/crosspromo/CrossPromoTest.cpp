/*
 * Prepares the shared state of the cross-promotion tests and builds their input. SetUp sets the
 * own package and installs the scripted random source before it takes the manager, and TearDown
 * removes that source before the SDK goes down. Catalogue turns game rows into the XML the manager
 * parses, and Intervals turns the parsed entries back into short texts that a test can compare.
 * Pictures are encoded as real PNG data, so they pass through the normal loading path.
 */
#include "tests/sdk/crosspromo/CrossPromoTest.h"

#include <filesystem>
#include <fstream>

#include "platform/math/NumberFormat.h"
#include "platform/render/Texture2D.h"
#include "sdk/core/SDKConfig.h"

void CrossPromoTest::SetUp() {
    SdkTest::SetUp();
    SDKConfig::Instance()->r_PackageName(kOwnPackage);
    StrongRandom::Set(random);
    mgr = SelfAdsMgr::Instance();
}

void CrossPromoTest::TearDown() {
    // The source is shared by the whole process, so it must not outlast the test that scripted it.
    StrongRandom::Set(nullptr);
    SdkTest::TearDown();
}

// Values are pasted in unescaped, so they must not contain & or <. The weight is a text, which
// allows "2.5", and the tag is spelled Pacakge to match what the parser reads.
std::string CrossPromoTest::Catalogue(int version, const std::vector<GameXml>& games) {
    std::string xml = "<GamesConfig><Version>" + std::to_string(version) + "</Version><Games>";
    for (const GameXml& g : games) {
        xml += "<Game><Name>" + g.name + "</Name><Pacakge>" + g.package + "</Pacakge><Icon>" + g.icon + "</Icon><IconURL>" +
               g.iconUrl + "</IconURL><Image>" + g.image + "</Image><ImageURL>" + g.imageUrl + "</ImageURL><Weight>" +
               g.weight + "</Weight></Game>";
    }
    return xml + "</Games></GamesConfig>";
}

std::vector<std::string> CrossPromoTest::Intervals(const SelfAdsMgr::List& list) {
    std::vector<std::string> out;
    for (const auto& ad : list)
        out.push_back("[" + NumberFormat::Float(ad->WeightStart) + "," + NumberFormat::Float(ad->WeightEnd) + ")");
    return out;
}

std::vector<uint8_t> CrossPromoTest::Png(int w, int h) {
    Texture2D t(w, h, Color{0.2f, 0.6f, 0.9f, 1});
    return t.EncodeToPNG();
}

void CrossPromoTest::WriteResourcePicture(const std::string& name, int w, int h) const {
    std::filesystem::create_directories(assetDir / "SelfAds" / "Image");
    std::vector<uint8_t> png = Png(w, h);
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // method returns.
    std::ofstream(assetDir / "SelfAds" / "Image" / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
