// The legacy promotion feed: the server's reply and its catalogue, what is kept on disk,
// what the menu draws and when, and what pressing a game opens. Replies, file names and
// pictures come from a network here, so each hostile case is one row of a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/AdsWL.h"
#include "bridge/GameQb.h"
#include "bridge/QbAds.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GUI.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/consent/TermsOfServiceDialog.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
namespace fs = std::filesystem;

// `package` doubles as the shown name, and `extra` goes in after both. A second `<name>` or other
// field can therefore be added to the same entry. The text is not escaped, so callers must pass
// well-formed XML.
std::string Ad(const std::string& package, const std::string& extra = "") {
    return "<ad><name>" + package + "</name><package>" + package + "</package>" + extra + "</ad>";
}
// `extra` lands beside `<ads>`, at the level of the row positions, and the id is fixed at 7.
std::string Catalogue(const std::string& ads, const std::string& extra = "") {
    return "<game><id>7</id>" + extra + "<ads>" + ads + "</ads></game>";
}
// Builds an entry without going through the parser. Fields that `set` leaves alone keep the
// defaults of GameWL, and an empty `set` is skipped.
GameWL Game(const std::string& package, const std::function<void(GameWL&)>& set = {}) {
    GameWL g;
    g.package = package;
    if (set) set(g);
    return g;
}
// The catalogue travels as a JSON string inside the reply, so `dump` does the quoting and the XML
// is parsed in a second stage.
std::string Reply(int rc, const std::string& data) {
    nlohmann::json j{{"rc", rc}, {"msg", "m"}, {"data", data}};
    return j.dump();
}

// The catalogue, the game state, the screen size and the input are static and outlive a test. That
// is why both SetUp and TearDown put them back: a leftover entry or state would change what the
// next test draws.
class FeedTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Input::Reset();
        EventSystem::Install();
        EventSystem::Reset();
        Screen::SetSize(800, 480);   // scales of 1: catalogue positions are screen pixels
        AdsWL::Reset();
        // The menu row is the starting point. Tests of another row set the state themselves before
        // the frame they look at.
        GameQb::gameState = GameStateQb::MENU;
    }
    void TearDown() override {
        AdsWL::Reset();
        GameQb::gameState = GameStateQb::NONE;
        EventSystem::Reset();
        Input::Reset();
        Screen::SetSize(1280, 720);
        SdkTest::TearDown();
    }

    // Looks for the file alone; what it holds is tested by loading it again.
    bool Saved() const { return fs::exists(dataDir / AdsWL::kCatalogueFile); }
    // Keeps the order of the list, so a comparison catches a duplicate or a moved entry as well as
    // a missing one.
    std::vector<std::string> Packages() const {
        std::vector<std::string> out;
        for (const GameWL& g : AdsWL::gameWLManager.gameWLS) out.push_back(g.package);
        return out;
    }

    // The feed on screen, with a placeholder of 30 × 30 and a close button of 45 × 46.
    QbAds* Show() {
        // The two pictures are set before the first step, so the first frame already draws with
        // them. That one frame is also enough for a full-screen picture that is due to appear.
        auto* feed = GameObject::Create("QbAds")->AddComponent<QbAds>();
        feed->gameImg = std::make_shared<Texture2D>(30, 30, Color::white());
        feed->gameClose = std::make_shared<Texture2D>(45, 46, Color::red());
        driver.Step();
        return feed;
    }
    // A press and release at a point in GUI pixels (top left, y down).
    void Press(float x, float y) {
        // Pointer input counts y from the bottom, so the GUI point is flipped: (580, 100) is fed
        // as (580, 380). The 480 is the height set in SetUp, so this helper does not suit a test
        // that changes the screen size.
        const Vector2 p{x, 480 - y};
        // Both events are queued before a single step, so the press and release fall in the same
        // frame, and Drawn() afterwards shows that frame.
        Input::FeedPointer({PointerEvent::Type::Down, 0, p});
        Input::FeedPointer({PointerEvent::Type::Up, 0, p});
        driver.Step();
    }
    // Rectangles come in drawing order, so a later one lies on top. Tests compare the whole list
    // after many frames, which relies on the recording holding just the latest frame.
    std::vector<Rect> Drawn() const {
        std::vector<Rect> out;
        for (const GuiCommand& c : GUI::recorded()) out.push_back(c.rect);
        return out;
    }
    static GameWL FullScreen(int interval, int count) {
        GameWL g;
        // Type 1 makes the entry a full-screen picture instead of a button in the row.
        g.adtype = 1;
        g.package = "https://games.example.com/neon";
        g.showinterval = interval;
        g.showcount = count;
        // 400 × 300 on the 800 × 480 screen leaves 200 at each side and 90 above and below, which
        // is where the expected (200, 90) comes from.
        g.texture = std::make_shared<Texture2D>(400, 300, Color::blue());
        return g;
    }
    // Counts 60 frames to the second and drops a fraction of a frame: 2.5 s is 150 steps.
    void StepSeconds(float s) { driver.Step(static_cast<int>(s * 60)); }
};

TEST_F(FeedTest, ASuccessfulReplyFillsTheCatalogueAndIsKept) {
    AdsWL::HandleReply(Reply(0, Catalogue(Ad("com.a") + Ad("com.b") + Ad("com.a", "<adtype>1</adtype>"),
                                          "<StoreShowPos> 7 , 9 </StoreShowPos>")));
    EXPECT_EQ(AdsWL::ret, 0);
    EXPECT_EQ(AdsWL::gameWLManager.id, 7);
    // The later entry of a package replaces the earlier one in its place.
    EXPECT_EQ(Packages(), (std::vector<std::string>{"com.a", "com.b"}));
    // Type 1 stands in the third entry, so finding it at index 0 shows that the later copy won
    // while the first copy's place was kept.
    EXPECT_EQ(AdsWL::gameWLManager.gameWLS[0].adtype, 1);
    EXPECT_EQ(AdsWL::gameWLManager.storeShowPos, Vector2(7, 9));
    ASSERT_TRUE(Saved());

    // The next launch reads the kept catalogue.
    AdsWL::Reset();
    // Reset has emptied the catalogue in memory, so what is listed next can only have come from
    // the disk.
    ASSERT_TRUE(AdsWL::LoadSavedCatalogue());
    EXPECT_EQ(Packages(), (std::vector<std::string>{"com.a", "com.b"}));
}

TEST_F(FeedTest, ANewerCopyOfAGameKeepsItsShowingsSoFar) {
    AdsWL::HandleReply(Reply(0, Catalogue(Ad("com.a"))));
    // Stands for two showings already made. If the second reply reset this count, a player would
    // see the picture more often than its limit; with the new limit of 3, one showing is left.
    AdsWL::gameWLManager.gameWLS[0].hasShowCount = 2;
    AdsWL::HandleReply(Reply(0, Catalogue(Ad("com.a", "<showcount>3</showcount>"))));
    EXPECT_EQ(AdsWL::gameWLManager.gameWLS[0].hasShowCount, 2);
    EXPECT_EQ(AdsWL::gameWLManager.gameWLS[0].showcount, 3);
}

TEST_F(FeedTest, TheRequestNamesTheAppTheCatalogueVersionAndTheScreensShape) {
    GameQb::packageName = "com.rushlane.game";
    AdsWL::gameWLManager.id = 12;
    auto body = nlohmann::json::parse(AdsWL::RequestBody());
    // The name is static and the fixture does not restore it, so it is put back as soon as the
    // body is built.
    GameQb::packageName = "test";
    // Comparing the whole object also catches an extra field. The language depends on the machine,
    // so it is compared with itself here and just its type is checked below. The catalogue id 12
    // is sent as text.
    EXPECT_EQ(body, (nlohmann::json{{"ServerVersion", "1"}, {"AppVersion", "1"}, {"ApiLevel", "16"},
                                    {"PackageName", "com.rushlane.game"}, {"Language", body["Language"]},
                                    {"Platform", "Android"}, {"AdsWLVersion", "12"}, {"Test", "False"},
                                    {"orientation", "landscape"}}));
    EXPECT_TRUE(body["Language"].is_number_integer());
    Screen::SetSize(480, 800);
    EXPECT_EQ(nlohmann::json::parse(AdsWL::RequestBody())["orientation"], "portrait");
}

// `ret` is the code AdsWL should report afterwards: the server's own code where one could be read,
// otherwise -1.
struct BadReply {
    const char* name;
    std::string text;
    int ret;
};

class FeedBadReplyTest : public FeedTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(FeedBadReplyTest, ChangesNothingAndIsNotKept) {
    // An entry already present shows that a bad reply leaves the old catalogue standing instead of
    // emptying it.
    AdsWL::gameWLManager.Add(Game("com.kept"));
    AdsWL::HandleReply(GetParam().text);
    EXPECT_EQ(AdsWL::ret, GetParam().ret);
    EXPECT_EQ(Packages(), std::vector<std::string>{"com.kept"});
    // -1 is the id of a catalogue that has not been filled, so an id of 2 or 7 taken from a
    // refused reply would show up here.
    EXPECT_EQ(AdsWL::gameWLManager.id, -1);
    EXPECT_FALSE(Saved());
}

// Several rows carry a readable catalogue, so their code or their shape is the sole reason to
// refuse them. A good code and good data do not save a reply with deep nesting elsewhere in it.
// The last two rows report 0 although nothing was taken, so `ret` of 0 alone does not mean that a
// catalogue arrived.
INSTANTIATE_TEST_SUITE_P(
    Replies, FeedBadReplyTest,
    ::testing::Values(BadReply{"ErrorCode", Reply(3, Catalogue(Ad("com.a"))), 3},
                      BadReply{"ErrorCodeAsText", R"({"rc":"1","data":"<game><id>2</id></game>"})", 1},
                      BadReply{"NoCode", R"({"msg":"hi","data":"<game><id>2</id></game>"})", -1},
                      BadReply{"NotJson", "<html>busy</html>", -1},
                      BadReply{"NotAnObject", "[0]", -1},
                      BadReply{"DeepNesting", std::string(100000, '[') + std::string(100000, ']'), -1},
                      BadReply{"DeepNestingBesideTheData",
                               R"({"rc":0,"data":"<game><id>2</id></game>","x":)" + std::string(5000, '[') +
                                   std::string(5000, ']') + "}",
                               -1},
                      BadReply{"SuccessWithoutACatalogue", Reply(0, "not xml"), 0},
                      BadReply{"SuccessWithAnotherDocument", Reply(0, "<games><id>2</id></games>"), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedTest, ValuesThatDoNotParseKeepTheirDefaults) {
    GameWLManager m;
    // Mixes values that must fail with ones that must pass: " FALSE " is read despite its case and
    // spaces, and "+60" despite its sign. A failed value does not fail the parse.
    ASSERT_TRUE(m.Parse(Catalogue(Ad("com.a", "<adtype>x</adtype><showcount>lots</showcount><MenuShow>yes</MenuShow>"
                                              "<PlayShow> FALSE </PlayShow><showinterval>+60</showinterval>"),
                                  "<MenuShowPos>1;2</MenuShowPos><ExitShowPos>3,</ExitShowPos>")));
    const GameWL& g = m.gameWLS.at(0);
    EXPECT_EQ(g.adtype, 0);
    EXPECT_EQ(g.showcount, 2);
    EXPECT_TRUE(g.bMenuShow);
    EXPECT_FALSE(g.bPlayShow);
    EXPECT_EQ(g.showinterval, 60);
    // A position is taken whole or not at all. "1;2" has no comma, and "3," lacks its y, so the
    // result is the default (0, 410) and not (3, 410).
    EXPECT_EQ(m.menuShowPos, Vector2(25, 25));
    EXPECT_EQ(m.exitShowPos, Vector2(0, 410));

    // Elements nested far deeper than any catalogue needs are read through, not recursed into.
    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "<b>";
    for (int i = 0; i < 100000; ++i) nested += "</b>";
    EXPECT_TRUE(m.Parse(Catalogue(Ad("com.deep", "<name>" + nested + "</name>"))));
    EXPECT_EQ(m.gameWLS.back().package, "com.deep");
}

struct Picture {
    const char* name;
    std::string filename;
    bool loads;
};

// `dataDir` does not exist yet when the table of names is built, so the rows hold plain text and
// the files are made in SetUp.
class FeedPictureNameTest : public FeedTest, public ::testing::WithParamInterface<Picture> {
protected:
    void SetUp() override {
        FeedTest::SetUp();
        const auto png = Texture2D(4, 4, Color::green()).EncodeToPNG();
        fs::create_directories(dataDir / "sub");
        // A real picture is put at each of these places, so a refusal there comes from the name
        // and not from a missing or broken file. NUL is an ordinary file name on Linux but a
        // device on Windows.
        for (const fs::path& p : {dataDir / "inside.png", dataDir.parent_path() / "outside.png", dataDir / "sub" / "in.png",
                                  dataDir / "NUL"}) {
            std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
    void TearDown() override {
        // This file lies outside the test's own folder, so it is removed separately.
        fs::remove(dataDir.parent_path() / "outside.png");
        FeedTest::TearDown();
    }
};

TEST_P(FeedPictureNameTest, OnlyAPlainNameInTheSdkFolderIsRead) {
    std::string name = GetParam().filename;
    // Swaps the marker for the full path of a picture that does load under its plain name.
    if (name == "<absolute>") name = (dataDir / "inside.png").string();
    EXPECT_EQ(AdsWL::LoadPicture(name) != nullptr, GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Names, FeedPictureNameTest,
                         ::testing::Values(Picture{"Plain", "inside.png", true},
                                           Picture{"ParentFolder", "../outside.png", false},
                                           Picture{"Absolute", "<absolute>", false},
                                           Picture{"SubFolder", "sub/in.png", false},
                                           Picture{"BackslashFolder", "sub\\in.png", false},
                                           Picture{"DeviceName", "NUL", false},
                                           Picture{"Empty", "", false},
                                           Picture{"Missing", "nothing.png", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedTest, APictureThatDoesNotDecodeOrClaimsAHugeSizeIsMissing) {
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dataDir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    std::vector<uint8_t> png = Texture2D(8, 8, Color::green()).EncodeToPNG();
    // Half of the file keeps the valid signature and header, so the failure comes in the pixel
    // data.
    write("cut.png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
    write("text.png", {'h', 'e', 'l', 'l', 'o'});
    // A PNG header claiming 100000 × 100000 pixels, with nothing behind it.
    write("huge.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 1, 0x86, 0xa0,
                       0, 1, 0x86, 0xa0, 8, 6, 0, 0, 0, 0, 0, 0, 0});
    // At four bytes a pixel the claimed size would need 40 GB, so the header has to be refused
    // before memory is set aside for it.
    for (const char* name : {"cut.png", "text.png", "huge.png"}) EXPECT_EQ(AdsWL::LoadPicture(name), nullptr) << name;

    AdsWL::gameWLManager.Add(Game("com.a", [](GameWL& g) { g.filename = "cut.png"; }));
    // A failed load leaves the texture null, the same state as a picture not yet fetched, and the
    // row then draws the placeholder.
    AdsWL::LoadPictures(1, 1);
    EXPECT_EQ(AdsWL::gameWLManager.gameWLS[0].texture, nullptr);
}

TEST_F(FeedTest, ButtonsRunAlongTheRowOfTheStateWithThePlaceholderForMissingPictures) {
    AdsWL::gameWLManager.menuShowPos = {25, 25};
    AdsWL::gameWLManager.playShowPos = {0, 410};
    AdsWL::gameWLManager.Add(Game("com.a"));
    AdsWL::gameWLManager.Add(Game("com.b", [](GameWL& g) { g.texture = std::make_shared<Texture2D>(40, 20); }));
    // Hidden in both states, so it must neither be drawn nor leave a gap in the row.
    AdsWL::gameWLManager.Add(Game("com.c", [](GameWL& g) { g.bMenuShow = g.bPlayShow = false; }));
    Show();
    // The 30 × 30 placeholder is drawn at 60 × 60, while a picture of its own keeps its size, 40 ×
    // 20. The gap is 5, so the second button starts at 25 + 60 + 5 = 90.
    EXPECT_EQ(Drawn(), (std::vector<Rect>{{25, 25, 60, 60}, {90, 25, 40, 20}}));

    // During a run the row moves, and the full-screen picture stays away.
    AdsWL::gameWLManager.Add(FullScreen(1, 5));
    GameQb::gameState = GameStateQb::GAMEPLAY;
    // Three seconds is well past the picture's interval of 1, so it is the state that holds it
    // back, not the clock.
    StepSeconds(3);
    EXPECT_EQ(Drawn(), (std::vector<Rect>{{0, 410, 60, 60}, {65, 410, 40, 20}}));
    EXPECT_EQ(AdsWL::gameWLManager.gameWLS[3].hasShowCount, 0);

    Press(30, 420);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_NE(opened.back().find("id=com.a"), std::string::npos) << opened.back();
}

TEST_F(FeedTest, ARowNearTheEdgeOfAScreenOfAnotherShapeIsMovedInToShowWhole) {
    // Positions are made for 800 × 480 and scaled by the width: (10, 410) at 1280 × 720 is
    // (16, 656), where buttons 96 high would be cut off at the bottom. A row that fits stays.
    struct Case {
        int w, h;
        Vector2 start;
        std::vector<Rect> drawn;
    };
    // At 1280 wide the scale is 1.6: buttons are 96, the gap 8, and y becomes 720 - 96 = 624. At
    // 854 the scale is 1.0675: the size 64.05 becomes 64 while positions keep their fraction,
    // 10.675 + 64 + 5.3375 = 80.0125. In the third case x would be 1120, but the row is 200 long,
    // so it moves to 1080, and y rises from -32 to 0.
    for (const Case& c : {Case{1280, 720, {10, 410}, {{16, 624, 96, 96}, {120, 624, 96, 96}}},
                          Case{854, 480, {10, 410}, {{10.675f, 416, 64, 64}, {80.0125f, 416, 64, 64}}},
                          Case{1280, 720, {700, -20}, {{1080, 0, 96, 96}, {1184, 0, 96, 96}}},
                          Case{800, 480, {10, 400}, {{10, 400, 60, 60}, {75, 400, 60, 60}}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Clears the entries of the previous case, which would otherwise lengthen this row.
        AdsWL::Reset();
        AdsWL::gameWLManager.storeShowPos = c.start;
        AdsWL::gameWLManager.Add(Game("com.a", [](GameWL& g) { g.bStoreShow = true; }));
        AdsWL::gameWLManager.Add(Game("com.b", [](GameWL& g) { g.bStoreShow = true; }));
        Screen::SetSize(c.w, c.h);
        GameQb::gameState = GameStateQb::MORE;   // the more-games panel is open
        QbAds* feed = Show();
        driver.Step();
        const std::vector<Rect> drawn = Drawn();
        // Stops here on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x, c.drawn[i].x, 0.01f) << i;
            EXPECT_NEAR(drawn[i].y, c.drawn[i].y, 0.01f) << i;
            EXPECT_EQ(drawn[i].width, c.drawn[i].width) << i;
        }
        // Without this the feed of one case would still be drawing during the next.
        Destroy(feed->gameObject());
    }
}

TEST_F(FeedTest, TheFullScreenPictureShowsAtMostItsCountAndRestsItsIntervalAfterClosing) {
    AdsWL::gameWLManager.Add(FullScreen(3, 2));
    QbAds* feed = Show();
    const GameWL& g = AdsWL::gameWLManager.gameWLS[0];
    // The first showing does not wait for the interval of 3; it comes with the first frame.
    ASSERT_TRUE(feed->bShowFullAds);
    EXPECT_EQ(g.hasShowCount, 1);
    // Centred, with the close button at its top right corner.
    EXPECT_EQ(Drawn(), (std::vector<Rect>{{200, 90, 400, 300}, {555, 90, 45, 46}}));

    StepSeconds(10);   // it stays until closed
    EXPECT_TRUE(feed->bShowFullAds);
    // The point lies in both the picture and the close button, which spans 555 to 600 across and
    // 90 to 136 down.
    Press(580, 100);
    EXPECT_FALSE(feed->bShowFullAds);
    EXPECT_TRUE(opened.empty());   // the close button is on top of the picture

    // The rest is measured from the closing: the picture had been open for 10 s, yet 2.5 s later
    // it is still away. One more second passes the 3.
    StepSeconds(2.5f);
    EXPECT_FALSE(feed->bShowFullAds);
    StepSeconds(1);
    ASSERT_TRUE(feed->bShowFullAds);
    EXPECT_EQ(g.hasShowCount, 2);

    Press(300, 200);   // the picture itself opens the game
    EXPECT_EQ(opened, std::vector<std::string>{"https://games.example.com/neon"});
    Press(580, 100);
    // Far longer than the interval, so it is the limit of 2 that keeps the picture away.
    StepSeconds(20);
    EXPECT_FALSE(feed->bShowFullAds);
    EXPECT_EQ(g.hasShowCount, 2);
}

TEST_F(FeedTest, AConsentQuestionComesFirstAndThePictureFollowsItsAnswerCountedOnce) {
    AdsWL::gameWLManager.Add(FullScreen(3, 2));
    Ref<SdkGDPRConsentDialog> consent(SdkGDPRConsentDialog::Show({"https://p.example.com"}, nullptr));
    ASSERT_TRUE(consent);
    QbAds* feed = Show();
    const GameWL& g = AdsWL::gameWLManager.gameWLS[0];
    const std::vector<Rect> picture{{200, 90, 400, 300}, {555, 90, 45, 46}};
    // Longer than the interval, so a picture held back by the question would have had time to
    // appear or be counted by mistake.
    StepSeconds(5);
    EXPECT_FALSE(feed->bShowFullAds);
    EXPECT_EQ(g.hasShowCount, 0);
    EXPECT_TRUE(Drawn().empty());

    consent->Close();
    driver.Step();
    ASSERT_TRUE(feed->bShowFullAds);
    EXPECT_EQ(g.hasShowCount, 1);
    EXPECT_EQ(Drawn(), picture);

    // A question that opens over the picture hides it until answered; it is not counted again.
    Ref<TermsOfServiceDialog> terms(TermsOfServiceDialog::Show("https://t.example.com", "https://p.example.com", nullptr));
    ASSERT_TRUE(terms);
    StepSeconds(1);
    EXPECT_TRUE(Drawn().empty());
    // The point is inside the picture's place, so the press would open the game if hiding stopped
    // the drawing alone.
    Press(300, 200);
    EXPECT_TRUE(opened.empty()) << "a hidden picture is not pressed";
    terms->Close();
    driver.Step();
    EXPECT_EQ(Drawn(), picture);
    EXPECT_EQ(g.hasShowCount, 1);
}

// `package` may hold a web address or a store id, and Open has to tell them apart.
struct Opening {
    const char* name;
    std::string package;
    std::string opens;   // empty: nothing
};

class FeedOpenTest : public FeedTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(FeedOpenTest, OpensAnAddressOrAStorePageAndNothingElse) {
    QbAds::Open(GetParam().package);
    if (GetParam().opens.empty()) {
        // The streamed text is evaluated only when the check fails, so `front()` is not called on
        // an empty list.
        EXPECT_TRUE(opened.empty()) << opened.front();
    } else {
        ASSERT_EQ(opened.size(), 1u);
        // Looks for a part of the address, so a store row depends on the id and not on the form of
        // the link around it.
        EXPECT_NE(opened[0].find(GetParam().opens), std::string::npos) << opened[0];
    }
}

// "httpx" begins with "http", so a check of those four letters would let it through. The row with
// "&id=" would add a second id to the store link if the package were pasted in unchecked.
INSTANTIATE_TEST_SUITE_P(
    Packages, FeedOpenTest,
    ::testing::Values(Opening{"WebAddress", "https://games.example.com/a", "https://games.example.com/a"},
                      Opening{"PlainWebAddress", "http://games.example.com/b", "http://games.example.com/b"},
                      Opening{"PackageId", "com.rushlane.harbordrift", "id=com.rushlane.harbordrift"},
                      Opening{"OtherScheme", "httpx://games.example.com", ""},
                      Opening{"LocalFile", "file:///etc/passwd", ""},
                      Opening{"Script", "javascript:alert(1)", ""},
                      Opening{"StorePathEscape", "com.a&id=../../x", ""},
                      Opening{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
