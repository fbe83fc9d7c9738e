/*
 * Gives panel tests a known screen, catalogue and set of pictures, and lets them work a panel
 * through the paths of its child objects. SetUp writes the default pictures before it loads the
 * catalogue, and the games' own pictures are left out so that the defaults show. The callback from
 * Record collects ad states in order, while Click and the lookups act on the panel as a player
 * would press or see it.
 */
#pragma once
// Cross-promotion panels on a landscape screen with a two-game catalogue and default pictures.
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"

class PanelTest : public CrossPromoTest {
protected:
    void SetUp() override {
        CrossPromoTest::SetUp();
        Screen::SetSize(1280, 720);
        // The widths 4, 11 and 12 all differ, so a test can tell from the width alone which
        // default is shown.
        WriteResourcePicture("DefaultIcon", 4, 4);
        WriteResourcePicture("DefaultImage1", 11, 11);
        WriteResourcePicture("DefaultImage2", 12, 12);
        mgr->ParsingLocalXMLData(Catalogue(1, {{"G1", "com.g1", "1", "G1Icon", "", "G1Image"},
                                               {"G2", "com.g2", "1", "G2Icon", "", "G2Image"}}));
    }
    void TearDown() override {
        // Tests may turn the screen to portrait or ask to quit. Both are undone here because they
        // live outside the fixture.
        Screen::SetSize(1280, 720);
        Application::ResetQuit();
        CrossPromoTest::TearDown();
    }

    ActionAdState Record() {
        return [this](QbSDK::Ad::AdState s) { states.push_back(s); };
    }
    // The assertion leaves only this method when the path is wrong. The test goes on, but is
    // marked as failed.
    static void Click(Component* panel, const std::string& path) {
        Transform* t = panel->transform()->Find(path);
        ASSERT_TRUE(t) << path;
        t->gameObject()->GetComponent<Button>()->onClick.Invoke();
    }
    static Image* ImageAt(Component* panel, const std::string& path) {
        Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Image>() : nullptr;
    }
    // A wrong path gives a text instead of a crash, so the failed comparison shows what happened.
    static std::string TextAt(Component* panel, const std::string& path) {
        Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Text>()->text() : "<missing>";
    }
    // Reads the object's own flag and not its parents', so a child of a hidden panel can still
    // count as active. A missing child counts as inactive.
    static bool ActiveAt(Component* panel, const std::string& path) {
        Transform* t = panel->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }

    std::vector<QbSDK::Ad::AdState> states;
};
