// The cross-promotion catalogue: the weight line, the own-package drop, the remote update
// with its saved file and picture downloads, the weighted draw and the pictures shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/tools/SdkTools.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

namespace fs = std::filesystem;

namespace {
using Strings = std::vector<std::string>;

// Compares whole names, so an event that only begins with the text does not count.
bool Has(const std::string& event) {
    for (const auto& e : Analytics::EventList)
        if (e == event) return true;
    return false;
}

class CatalogueTest : public CrossPromoTest {
protected:
    // Reads the saved catalogue byte for byte. A missing file gives an empty text, since the
    // stream never opens.
    std::string Saved() const {
        std::ifstream in(dataDir / SelfAdsMgr::kRemoteFileName);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(CatalogueTest, OwnPackageIsDroppedAndTheNextGameTakesItsPlace) {
    LogCapture log;
    mgr->ParsingLocalXMLData(Catalogue(1, {{"A", "com.a", "3"}, {"Own", kOwnPackage, "2"}, {"B", "com.b", "1"}}));
    // The weights are 3, 2 and 1. With the middle game dropped, B starts where A ends and gets
    // [3,4), not [5,6), so no gap is left that a draw could hit.
    EXPECT_EQ(Intervals(mgr->SelfAdsList), (Strings{"[0,3)", "[3,4)"}));
    EXPECT_TRUE(log.Contains("SelfAds: SelfAd Pacakge Equals SDKConfig Package, package: com.own.game"));
    EXPECT_TRUE(log.Contains("SelfAds: Local Game:  ,SelfAds: Name: A ,SelfAds: Pacakge: com.a ,SelfAds: Icon:  ,SelfAds: Image:  ,SelfAds: Weight: 3"));
}

TEST_F(CatalogueTest, LocalAndRemoteFormOneLine) {
    mgr->ParsingRemoteXMLData(Catalogue(1, {{"R1", "com.r1", "2"}, {"R2", "com.r2", "2"}}));
    EXPECT_EQ(Intervals(mgr->RemoteSelfAdsList), (Strings{"[0,2)", "[2,4)"})) << "remote only: starts at 0";

    mgr->ParsingLocalXMLData(Catalogue(1, {{"L1", "com.l1", "3"}, {"L2", "com.l2", "1"}}));
    // Parsed again after the local list, whose weights add up to 4, so the remote games now start
    // at 4. The second parse replaces the two earlier entries and does not add to them.
    mgr->ParsingRemoteXMLData(Catalogue(1, {{"R1", "com.r1", "2"}, {"R2", "com.r2", "2"}}));
    EXPECT_EQ(Intervals(mgr->SelfAdsList), (Strings{"[0,3)", "[3,4)"}));
    EXPECT_EQ(Intervals(mgr->RemoteSelfAdsList), (Strings{"[4,6)", "[6,8)"}));
    EXPECT_EQ(mgr->TotalWeight(), 8.0f);
    EXPECT_TRUE(mgr->RemoteSelfAdsList[0]->IsRemote);
    EXPECT_FALSE(mgr->SelfAdsList[0]->IsRemote);
}

TEST_F(CatalogueTest, AFailedParseKeepsTheGamesBeforeItAndReportsItsKind) {
    // The first entry is complete, while the second holds a comment node that stops the parser.
    // The icon address of the first would start a download if pictures were fetched after a
    // failure.
    std::string xml = "<GamesConfig><Version>2</Version><Games><G><Name>Kept</Name><Pacakge>com.k</Pacakge><IconURL>"
                      "http://127.0.0.1:1/k.png</IconURL><Icon>k.png</Icon></G><G><!-- stop --></G></Games></GamesConfig>";
    LogCapture log;
    mgr->ParsingRemoteXMLData(xml);
    ASSERT_EQ(mgr->RemoteSelfAdsList.size(), 1u);
    // A failure is reported twice, once in general and once with its kind added to the name.
    EXPECT_EQ(Analytics::EventList, (Strings{"SelfAds_ParsingXMLData_Failed", "SelfAds_ParsingXMLData_Failed_QbSDK.Sel"}));
    EXPECT_FALSE(log.Contains("HttpDownload")) << "no downloads after a failed parse";
}

TEST_F(CatalogueTest, InitReadsTheShippedCatalogueAndTheSavedRemoteOne) {
    WriteDataFile(SelfAdsMgr::kRemoteFileName, Catalogue(4, {{"Saved", "com.saved", "5"}}));
    SDKConfig::Instance()->r_PackageName("com.rushlane.game");
    mgr->Init();
    Strings names;
    for (const auto& ad : mgr->SelfAdsList) names.push_back(ad->Pacakge);
    EXPECT_EQ(names, (Strings{"com.rushlane.harbordrift", "com.rushlane.skycourier", "com.rushlane.pixelkart",
                              "com.rushlane.tidaltanks", "com.rushlane.neonrunner"}));
    ASSERT_EQ(mgr->RemoteSelfAdsList.size(), 1u);
    // The saved game weighs 5 and starts at 10, so the five shipped games must add up to 10. A
    // changed weight in the shipped catalogue would show up here.
    EXPECT_EQ(Intervals(mgr->RemoteSelfAdsList), (Strings{"[10,15)"}));
    EXPECT_EQ(Analytics::EventList, (Strings{"InitSDK_InitSelfAds", "InitSDK_InitSelfAds_Success"}));
}

// The texture's name is compared and not just its presence, because a fallback to a default
// picture would also give a sprite.
TEST_F(CatalogueTest, TheShippedGamesShowTheirOwnPictures) {
    // The build paints every local game's icon and image under the folder the lookup reads.
    mgr->Init();
    ASSERT_FALSE(mgr->SelfAdsList.empty());
    for (const auto& ad : mgr->SelfAdsList) {
        SCOPED_TRACE(ad->Name);
        auto icon = ad->GetSpriteIcon();
        auto image = ad->GetSpriteImage(SelfAd::kDefaultImage1);
        ASSERT_TRUE(icon && image);
        EXPECT_EQ(icon->texture()->name, ad->Icon);
        EXPECT_EQ(image->texture()->name, ad->Image);
    }
}

// Adds a picture server to the catalogue tests. It counts requests by file name, so a test can
// tell which pictures were fetched and how often.
class RemoteUpdateTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Made before the server starts, because the handler sends these bytes.
        png = Png(8, 8);
        // One route serves every picture, and the file name picks the reply: one byte more than
        // the size cap, a text that is no picture, or the 8 × 8 PNG.
        web.server.Get(R"(/img/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests[req.matches[1]];
            std::string name = req.matches[1];
            if (name == "huge.png")
                res.set_content(std::string(SelfAdsMgr::kMaxPictureBytes + 1, 'x'), "image/png");
            else if (name == "junk.png")
                res.set_content("not a picture", "image/png");
            else
                res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        web.Start();
    }
    // Builds a game with both pictures from one key. "Star" gives package com.Star with
    // StarIcon.png and StarImage.png, each with its address on this server.
    GameXml Remote(const std::string& key) {
        return {key, "com." + key, "1", key + "Icon.png", web.Url("/img/" + key + "Icon.png"), key + "Image.png",
                web.Url("/img/" + key + "Image.png")};
    }
    // Runs frames until `done`, then a few more.
    void Settle(const std::function<bool()>& done) {
        // Waits for the condition, then runs three more frames so that a late, unwanted action
        // still has a chance to show before the checks.
        EXPECT_TRUE(Pump(done));
        driver.Step(3);
    }
    std::vector<uint8_t> png;
    std::map<std::string, int> requests;
    // Declared last and so destroyed first: its handler uses the two members above.
    LoopbackServer web;
};

TEST_F(RemoteUpdateTest, EqualVersionIsIgnoredAndAHigherOneIsSavedParsedAndItsMissingPicturesFetched) {
    std::string saved = Catalogue(3, {{"Old", "com.old", "1"}});
    WriteDataFile(SelfAdsMgr::kRemoteFileName, saved);
    // Writing the file does not fill the list, so the saved catalogue is also parsed, which gives
    // the ignored update something it could wrongly replace.
    mgr->ParsingRemoteXMLData(saved);

    // The content differs but the version is 3 in both, which shows that the version and not the
    // text decides.
    mgr->HandleRemoteSelfGamesConfig(Catalogue(3, {Remote("Same")}));
    EXPECT_EQ(Saved(), saved);
    ASSERT_EQ(mgr->RemoteSelfAdsList.size(), 1u);
    EXPECT_EQ(mgr->RemoteSelfAdsList[0]->Name, "Old");

    // One picture is there already: it is never fetched again.
    std::ofstream(dataDir / "StarIcon.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                     static_cast<std::streamsize>(png.size()));
    std::string next = Catalogue(4, {Remote("Star"), Remote("Brick")});
    // Cleared so that the event checked below can only come from the next update.
    Analytics::EventList.clear();
    mgr->HandleRemoteSelfGamesConfig(next);
    EXPECT_EQ(Saved(), next);
    ASSERT_EQ(mgr->RemoteSelfAdsList.size(), 2u);
    EXPECT_TRUE(Has("SelfAds_UpdateRemoteSelfAdsXMLData_4"));
    Settle([&] { return fs::exists(dataDir / "StarImage.png") && fs::exists(dataDir / "BrickIcon.png") &&
                        fs::exists(dataDir / "BrickImage.png"); });
    // count is used because indexing the map would add the missing name.
    EXPECT_EQ(requests.count("StarIcon.png"), 0u);
    EXPECT_EQ(requests["BrickIcon.png"], 1);
    // The downloaded picture shows instead of the default.
    auto icon = mgr->RemoteSelfAdsList[1]->GetSpriteIcon();
    ASSERT_TRUE(icon);
    // 8 is the width of the served PNG. This test writes no default icon, so the sprite can only
    // come from the download.
    EXPECT_EQ(icon->texture()->width(), 8);
    EXPECT_EQ(icon->pivot(), (Vector2{0, 0}));
}

TEST_F(RemoteUpdateTest, UnreadableVersionsChangeNothing) {
    const std::string saved = Catalogue(0, {{"Old", "com.old", "1"}});
    WriteDataFile(SelfAdsMgr::kRemoteFileName, saved);
    mgr->HandleRemoteSelfGamesConfig("<GamesConfig><Games/></GamesConfig>");
    EXPECT_EQ(Saved(), saved);
    // A single call with a text that lacks a version records the failure event twice.
    EXPECT_EQ(Analytics::EventList, (Strings{"SelfAds_GetSelfAdsXMLDataVersion_Failed",
                                             "SelfAds_GetSelfAdsXMLDataVersion_Failed"}));
    mgr->HandleRemoteSelfGamesConfig(std::nullopt);
    mgr->HandleRemoteSelfGamesConfig("");
    EXPECT_EQ(Saved(), saved);
    // The saved file was written but never parsed, so a filled list would mean that one of the
    // three calls had been accepted.
    EXPECT_TRUE(mgr->RemoteSelfAdsList.empty());
}

TEST_F(RemoteUpdateTest, HostileEntriesWriteNothingOutsideTheSdkFolder) {
    // A path beside the data folder, named after it to keep it apart from other runs. The first
    // two cases aim at it, one by a relative and one by an absolute path.
    const fs::path outside = dataDir.parent_path() / ("rl-outside-" + dataDir.filename().string());
    // logged is the text that shows the entry has been dealt with. The test waits for it, since
    // the absence of a file proves nothing until then.
    struct Case {
        const char* what;
        GameXml game;
        const char* logged;
    };
    const Case cases[] = {
        {"parent folder", {"P", "com.p", "1", "../" + outside.filename().string(), web.Url("/img/p.png")}, "refused"},
        {"absolute path", {"A", "com.a", "1", outside.string(), web.Url("/img/a.png")}, "refused"},
        {"device name", {"D", "com.d", "1", "NUL.png", web.Url("/img/d.png")}, "refused"},
        {"not a web address", {"F", "com.f", "1", "f.png", "file:///etc/hostname"}, "not http or https"},
        {"over the size cap", {"H", "com.h", "1", "huge.png", web.Url("/img/huge.png")}, "HttpDownload Error"},
        {"not a picture", {"J", "com.j", "1", "junk.png", web.Url("/img/junk.png")}, "not a picture"},
    };
    WriteResourcePicture("DefaultIcon", 4, 4);
    int version = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // The version rises with each case, from 11 to 16, because a catalogue with the version
        // already saved would be ignored and its entry never tried.
        mgr->HandleRemoteSelfGamesConfig(Catalogue(++version, {c.game}));
        Settle([&] { return log.Contains(c.logged); });
        EXPECT_FALSE(fs::exists(outside));
        // Joining an absolute path yields that path itself, so the second case checks the outside
        // file here once more.
        EXPECT_FALSE(fs::exists(dataDir / c.game.icon)) << "nothing saved under the name";
        // The entry shows the default picture (or none without one), never a broken one.
        auto icon = mgr->RemoteSelfAdsList.at(0)->GetSpriteIcon();
        ASSERT_TRUE(icon);
        // 4 is the width of the default icon written above; a served picture would be 8 wide.
        EXPECT_EQ(icon->texture()->width(), 4);
    }
    std::set<std::string> left;
    // The preferences database and files that share its prefix are skipped. Everything else must
    // be the catalogue alone, so a partly written download would be noticed too.
    for (const auto& e : fs::directory_iterator(dataDir))
        if (!e.path().filename().string().starts_with("prefs.sqlite")) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{SelfAdsMgr::kRemoteFileName}));
}

TEST(SafeFileNames, PlainNamesOnly) {
    // Windows device names are refused in any case and with any extension, going by the part
    // before the first dot: con.sole.png counts as con, while console.png below is fine. COM10
    // passes because the reserved port names have one digit. A dot or space is refused at the end,
    // but leading dots are allowed if more follows.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/etc/x", "C:x", "x\n", "con", "NUL.png", "Com1.txt", "lpt9",
                            "CONOUT$", "con.sole.png", "trail.", "trail "})
        EXPECT_FALSE(SdkTools::IsSafeFileName(bad)) << bad;
    for (const char* good : {"icon.png", "StarForgeImage.jpg", "console.png", "COM10", "..hidden"})
        EXPECT_TRUE(SdkTools::IsSafeFileName(good)) << good;
}

// The weight line is L1 [0,3), L2 [3,4) and R1 [4,6.5). The local list is parsed first so that the
// remote game follows it.
class DrawTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        mgr->ParsingLocalXMLData(Catalogue(1, {{"L1", "com.l1", "3"}, {"L2", "com.l2", "1"}}));
        mgr->ParsingRemoteXMLData(Catalogue(1, {{"R1", "com.r1", "2.5"}}));
    }
};

TEST_F(DrawTest, TheDrawnValueFallsInTheChosenGamesInterval) {
    // Zero, negative seeds and both ends of the int range are included because the drawn value
    // must not be negative for any of them.
    for (int32_t seed : {0, 1, -1, 7, 123456, INT32_MIN, INT32_MAX, 99}) {
        SCOPED_TRACE(seed);
        random->seeds = {seed};
        LogCapture log;
        auto ad = mgr->GetSelfAd();
        ASSERT_TRUE(ad);
        // Stays at -1 if no draw was logged, which the check after the loop then catches.
        int r = -1;
        for (const auto& line : log.lines)
            if (line.message.starts_with("SelfAds: Random Weight Value:")) r = std::stoi(line.message.substr(29));
        ASSERT_GE(r, 0);
        // The total of 6.5 is cut to 6, so the values run from 0 to 5, and R1 is chosen for 4 and
        // 5.
        EXPECT_LT(r, 6) << "the total's fraction is not drawn";
        EXPECT_TRUE(ad->IsInWeight(static_cast<float>(r)));
        EXPECT_TRUE(log.Contains("SelfAds: TotalWeight:6.5"));
    }
}

TEST_F(DrawTest, PreferredPackagesAndFallbacks) {
    // The two overloads differ for an unknown package: with ConfigAds the weighted draw takes
    // over, while the plain string gives null.
    EXPECT_EQ(mgr->GetSelfAd(ConfigAds{"com.r1"})->Name, "R1");
    EXPECT_NE(mgr->GetSelfAd(ConfigAds{"com.unknown"}), nullptr) << "an unknown package falls through to the draw";
    EXPECT_EQ(mgr->GetSelfAd(std::string("com.l2"))->Name, "L2");
    EXPECT_EQ(mgr->GetSelfAd(std::string("com.none")), nullptr);

    mgr->SelfAdsList.clear();
    // With weight 0 each interval is [0,0) and holds no value, so the draw can't choose a game and
    // the order of the lists decides.
    mgr->ParsingLocalXMLData(Catalogue(1, {{"Z1", "com.z1", "0"}, {"Z2", "com.z2", "0"}}));
    mgr->RemoteSelfAdsList.clear();
    EXPECT_EQ(mgr->GetSelfAd()->Name, "Z1") << "all weights 0: the first local game";
    mgr->SelfAdsList.clear();
    mgr->ParsingRemoteXMLData(Catalogue(1, {{"Q", "com.q", "0"}}));
    EXPECT_EQ(mgr->GetSelfAd()->Name, "Q") << "no local games: the first remote one";
    mgr->RemoteSelfAdsList.clear();
    EXPECT_EQ(mgr->GetSelfAd(), nullptr);
}

TEST_F(DrawTest, TheSeedIsFourBytesLittleEndian) {
    // The first seed arrives as the bytes 78 56 34 12 and the second as FE FF FF FF. The second
    // also checks that the sign survives.
    random->seeds = {0x12345678, -2};
    EXPECT_EQ(SelfAdsMgr::GetRandomSeed(), 0x12345678);
    EXPECT_EQ(SelfAdsMgr::GetRandomSeed(), -2);
}

TEST_F(CatalogueTest, PicturesFallBackToTheDefaults) {
    WriteResourcePicture("DefaultIcon", 4, 4);
    WriteResourcePicture("DefaultImage2", 12, 12);
    WriteResourcePicture("LocalIcon", 6, 6);
    // The widths 6, 12 and 4 tell the game's own picture from the two defaults. A remote entry
    // whose file is not there yet falls back just like a local one whose picture is missing.
    SelfAd local;
    local.Icon = "LocalIcon";
    local.Image = "MissingImage";
    EXPECT_EQ(local.GetSpriteIcon()->texture()->width(), 6);
    EXPECT_EQ(local.GetSpriteImage(SelfAd::kDefaultImage2)->texture()->width(), 12);
    SelfAd remote;
    remote.IsRemote = true;
    remote.Icon = "NotDownloadedYet.png";
    EXPECT_EQ(remote.GetSpriteIcon()->texture()->width(), 4);
    // With neither the picture nor its default the result is null, so callers must be ready for no
    // sprite.
    EXPECT_EQ(SelfAd::GetSprite(false, "Nothing", "NoDefaultEither"), nullptr);
}
}  // namespace
