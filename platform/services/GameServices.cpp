/*
 * Builds the leaderboard and achievements panels in code and keeps track of the one on show. Both
 * Show methods work out a plate size from the number of entries, have BuildPanel put up the
 * canvas, backdrop, plate and close button, then place their rows on the plate it returns. Open()
 * holds the panel's root: BuildPanel sets it after closing any earlier panel, and OpenPanel and
 * Close read it. Positions count from the middle of the parent, with y upwards.
 */
#include "platform/services/GameServices.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
const Color kDim{0, 0, 0, 0.6f};
const Color kPlate{0.09f, 0.11f, 0.15f, 1};
const Color kRow{1, 1, 1, 0.06f};
const Color kHeldRow{1, 0.82f, 0.3f, 0.14f};
const Color kTitle{1, 0.82f, 0.3f, 1};
const Color kHeld{1, 0.82f, 0.3f, 1};
const Color kNotHeld{0.55f, 0.58f, 0.64f, 1};
// The step from one row to the next; the boxes are 6 units less high (38 of 44), which leaves the
// gap between them.
constexpr float kRowHeight = 44;
constexpr int kAchievementColumns = 3;

Ref<GameObject>& Open() {
    static Ref<GameObject> open;
    return open;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 size, int fontSize,
            TextAnchor alignment, Color color, Vector2 at) {
    Text* t = DefaultControls::CreateText(name, parent, text, size, fontSize);
    t->alignment(alignment);
    t->color(color);
    t->raycastTarget(false);
    t->rectTransform()->anchoredPosition(at);
    return t;
}

// The dimmed backdrop, the plate with its title and close button; returns the plate.
Transform* BuildPanel(const char* name, const std::string& title, Vector2 plateSize) {
    // Has to come before Open() is set below: overwriting it would lose the handle on an earlier
    // panel, which would then stay on screen.
    GameServices::Close();
    Canvas* canvas = DefaultControls::CreateCanvas(name, {1280, 720}, 0.5f, GameServices::kSortingOrder);
    GameObject* root = canvas->gameObject();
    Open() = root;
    // A click beside the plate closes, as on a phone; the plate itself takes its clicks.
    Image* dim = DefaultControls::CreatePanel("Backdrop", root->transform(), kDim);
    dim->gameObject()->AddComponent<PointerListener>()->onClick = [](PointerEventData&) { GameServices::Close(); };
    Image* plate = DefaultControls::CreateImage("Plate", root->transform(), plateSize, kPlate);
    plate->gameObject()->AddComponent<PointerListener>();
    Transform* p = plate->transform();
    Label(p, "Title", title, {plateSize.x - 40, 56}, 34, TextAnchor::MiddleCenter, kTitle,
          {0, plateSize.y * 0.5f - 44});
    Button* close = DefaultControls::CreateButton("btnClose", p, "CLOSE", {200, 52}, 22);
    close->GetComponent<RectTransform>()->anchoredPosition({0, -plateSize.y * 0.5f + 44});
    close->isCancel(true);
    close->isDefault(true);
    close->onClick.AddListener([] { GameServices::Close(); });
    return p;
}
}  // namespace

void GameServices::ShowLeaderboard(const std::string& board, const std::vector<Score>& rows) {
    // 190 is the room for the title, board line and close button. With 3 rows the height is 322:
    // rows sit at y 37, -7 and -51, the last ends at -70, and the close button starts at -91. The
    // 190 here and the 124 below together set that gap of 21.
    const float width = 620, height = 190 + kRowHeight * static_cast<float>(rows.size());
    Transform* plate = BuildPanel(kLeaderboardPanel, "LEADERBOARD", {width, height});
    Label(plate, "Board", board, {width - 40, 26}, 16, TextAnchor::MiddleCenter, kNotHeld, {0, height * 0.5f - 84});
    float y = height * 0.5f - 124;
    for (size_t i = 0; i < rows.size(); ++i, y -= kRowHeight) {
        Image* row = DefaultControls::CreateImage("Row" + std::to_string(i), plate, {width - 60, kRowHeight - 6}, kRow);
        row->raycastTarget(false);
        row->rectTransform()->anchoredPosition({0, y});
        Transform* r = row->transform();
        Label(r, "Label", rows[i].label, {300, 36}, 22, TextAnchor::MiddleLeft, Color::white(), {-120, 0});
        Label(r, "Score", std::to_string(rows[i].value), {160, 36}, 24, TextAnchor::MiddleRight, kTitle, {90, 0});
        if (!rows[i].watch) continue;
        Button* watch = DefaultControls::CreateButton("btnWatch" + std::to_string(i), r, "WATCH", {100, 34}, 16);
        watch->GetComponent<RectTransform>()->anchoredPosition({225, 0});
        // Holds its own copy of the function: `rows` belongs to the caller, and the button can be
        // pressed long after this call has returned.
        watch->onClick.AddListener([run = rows[i].watch] { run(); });
    }
}

void GameServices::ShowAchievements(const std::vector<Achievement>& achievements) {
    const size_t held = static_cast<size_t>(
        std::count_if(achievements.begin(), achievements.end(), [](const Achievement& a) { return a.unlocked; }));
    // Rounds up so that a part-filled last row gets its space: 7 achievements give (7 + 2) / 3 = 3
    // rows.
    const size_t rows = (achievements.size() + kAchievementColumns - 1) / kAchievementColumns;
    const float cell = 330, width = cell * kAchievementColumns + 60, height = 170 + kRowHeight * static_cast<float>(rows);
    Transform* plate = BuildPanel(kAchievementsPanel,
                                 "ACHIEVEMENTS  " + std::to_string(held) + " / " + std::to_string(achievements.size()),
                                 {width, height});
    for (size_t i = 0; i < achievements.size(); ++i) {
        const Achievement& a = achievements[i];
        // Centres the columns on the plate: 0, 1 and 2 become -330, 0 and 330. With 7 achievements
        // (height 302), index 4 is column 1 of row 1, so x is 0 and y is 151 - 104 - 44 = 3.
        const float x = (static_cast<float>(i % kAchievementColumns) - (kAchievementColumns - 1) * 0.5f) * cell;
        const float y = height * 0.5f - 104 - kRowHeight * static_cast<float>(i / kAchievementColumns);
        Image* box = DefaultControls::CreateImage("Tier" + std::to_string(i), plate, {cell - 12, kRowHeight - 6},
                                                  a.unlocked ? kHeldRow : kRow);
        box->raycastTarget(false);
        box->rectTransform()->anchoredPosition({x, y});
        Label(box->transform(), a.unlocked ? "Held" : "NotHeld", (a.unlocked ? "\u2713 " : "   ") + a.name,
              {cell - 28, 36}, 18, TextAnchor::MiddleLeft, a.unlocked ? kHeld : kNotHeld, {0, 0});
    }
}

GameObject* GameServices::OpenPanel() {
    GameObject* go = Open().get();
    return go && go->activeInHierarchy() ? go : nullptr;
}

// Does nothing when no panel is open. The panel's own click handlers call this, so the clicked
// object has to exist until its handler returns; the deferred Destroy sees to that.
void GameServices::Close() {
    if (GameObject* go = Open().get()) {
        go->SetActive(false);   // gone from the screen at once; the object at the frame's end
        Destroy(go);
    }
    Open() = nullptr;
}
