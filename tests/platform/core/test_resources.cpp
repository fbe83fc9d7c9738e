/*
 * Checks how named content is looked up on disk and which links may leave the program. The fixture
 * writes a few real files into a temporary directory and adds it as a search path, so its path
 * tests exercise actual file access. Bad input is expected to give an empty result rather than an
 * exception. The application tests run without that fixture and set values through static calls,
 * so nothing here resets those values for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {
class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("rl-res-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Config");
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before a load reads them.
        std::ofstream(dir / "Config" / "good.json") << R"({"IsTestAd": true, "LogEnable": false})";
        std::ofstream(dir / "Config" / "bad.json") << "{not json";
        std::ofstream(dir / "note.txt") << "hello";
        Resources::AddSearchPath(dir.string());
    }
    fs::path dir;
};

TEST_F(ResourcesTest, LoadsTextAndJsonByPathWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("note"), "hello");
    EXPECT_EQ(Resources::LoadText("note.txt"), "hello");
    auto j = Resources::LoadJson("Config/good");
    ASSERT_TRUE(j);
    EXPECT_TRUE((*j)["IsTestAd"].get<bool>());
    EXPECT_EQ(Resources::Load<TextAsset>("note")->text, "hello");
}

TEST_F(ResourcesTest, MissingBrokenAndEscapingPathsGiveNothing) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("nothing/here"));
    EXPECT_FALSE(Resources::LoadJson("Config/bad"));
    EXPECT_TRUE(log.Contains("not valid JSON"));
    // Climbs out of the search path and straight back in, so the target exists and the refusal
    // comes from the path's form.
    EXPECT_FALSE(Resources::LoadText("../" + dir.filename().string() + "/note"));
    EXPECT_FALSE(Resources::LoadText((dir / "note.txt").string()));   // absolute
    EXPECT_FALSE(Resources::LoadText(""));
}

TEST_F(ResourcesTest, TemplatesByPath) {
    Resources::RegisterTemplate("Cars/Car0", Template{"Car0", [] { return GameObject::Create("Car0"); }});
    const Template* t = Resources::LoadTemplate("Cars/Car0");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Instantiate(*t)->name, "Car0(Clone)");
    EXPECT_EQ(Resources::LoadTemplate("Cars/Nope"), nullptr);
}

TEST(ApplicationLinks, OnlyWebLinksReachTheOpener) {
    std::vector<std::string> opened;
    // The lambda holds opened by reference, so the opener has to be cleared before this function
    // returns.
    Application::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    Debug::console(false);
    struct Case {
        const char* url;
        bool ok;
    };
    for (Case c : {Case{"https://play.example.com/store?id=1", true}, Case{"HTTP://example.com", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://", false}, Case{"https://a.com/x y", false}, Case{"-https://a.com", false},
                   Case{"market://details?id=x", false}})
        EXPECT_EQ(Application::OpenURL(c.url), c.ok) << c.url;
    // Two of the eight cases are accepted; a rejected link must not reach the opener at all.
    EXPECT_EQ(opened.size(), 2u);
    Application::SetUrlOpener(nullptr);
}

TEST(ApplicationPaths, PersistentDataFollowsTheOverride) {
    auto dir = fs::temp_directory_path() / "rl-persist-test";
    Application::persistentDataPath(dir.string());
    EXPECT_EQ(Application::persistentDataPath(), dir.string());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(Application::productName(), "Rushlane");
}
}  // namespace
