#include "scenes/start/GarageScene.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/MapManager.h"
#include "scenes/run/RunScenes.h"
#include "scenes/start/CarsViewLayout.h"
#include "scenes/start/GarageSet.h"
#include "screens/CarsViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/UiSound.h"
#include "screens/anim/TimeZO.h"
#include "screens/anim/UIAnimation.h"
#include "screens/garage/GarageTour.h"

namespace {
const Color kBackdrop{0.10f, 0.11f, 0.14f, 1};
const Color kIdle{0.78f, 0.80f, 0.86f, 1};
const Color kChosen{0.45f, 0.82f, 0.55f, 1};   // green: amber is the keyboard selection

struct ModeChoice {
    ModeType mode;
    const char* label;
};
constexpr std::array<ModeChoice, 4> kModes = {{
    {ModeType::One, "One way"},
    {ModeType::Two, "Two way"},
    {ModeType::Timer, "Against the clock"},
    {ModeType::No, "No crashes"},
}};

// The screen's buttons; the chosen map and mode are drawn highlighted.
class GarageMenu : public Behaviour {
public:
    std::array<Ref<Button>, 4> maps;
    std::array<Ref<Button>, 4> modes;
    Ref<Text> playLabel;

    void Start() override { Refresh(); }

    void Refresh() {
        const MapManager* mm = MapManager::Instance;
        const Map* current = mm ? mm->currentMap : nullptr;
        for (size_t i = 0; i < maps.size(); ++i) {
            if (!maps[i]) continue;
            bool chosen = current && current->Id() == static_cast<int>(i);
            maps[i]->targetGraphic()->color(chosen ? kChosen : kIdle);
        }
        for (size_t i = 0; i < modes.size(); ++i) {
            if (!modes[i]) continue;
            bool chosen = current && current->type == kModes[i].mode;
            modes[i]->targetGraphic()->color(chosen ? kChosen : kIdle);
        }
        if (playLabel && current) {
            const char* mode = "";
            for (const ModeChoice& m : kModes)
                if (m.mode == current->type) mode = m.label;
            playLabel->text("Play " + current->MapName() + " - " + mode);
        }
    }
};

void Click() { UiSound::Play("ButtonClick"); }

Button* Row(Transform* parent, const std::string& name, const std::string& label, int index, float y) {
    Button* b = DefaultControls::CreateButton(name, parent, label, {270, 64}, 22);
    b->GetComponent<RectTransform>()->anchoredPosition({-435.0f + 290.0f * static_cast<float>(index), y});
    return b;
}

// The stand-in for the map and mode pages until they join the scene: a plain picker of
// the open maps and the four modes over the garage, with Play and a way back.
GameObject* BuildMapPicker() {
    Canvas* canvas = DefaultControls::CreateCanvas("MapSelection", {1280, 720}, 0.5f, 20);
    Image* cover = DefaultControls::CreateImage("Backdrop", canvas->transform(), {100, 100}, kBackdrop);
    DefaultControls::Stretch(cover->rectTransform());
    Transform* parent = cover->transform();
    auto* menu = canvas->gameObject()->AddComponent<GarageMenu>();

    Text* title = DefaultControls::CreateText("Title", parent, "Rushlane", {600, 80}, 48);
    title->rectTransform()->anchoredPosition({0, 240});
    title->alignment(TextAnchor::MiddleCenter);
    title->color(Color::white());

    const MapManager* mm = MapManager::Instance;
    for (int i = 0; i < RunScenes::kMapCount; ++i) {
        const Map* map = mm && i < static_cast<int>(mm->mapList.size()) ? &mm->mapList[static_cast<size_t>(i)] : nullptr;
        std::string label = map ? map->MapName() : RunScenes::Name(i);
        if (map && map->Locked()) label += " (locked)";
        Button* b = Row(parent, "btnMap" + std::to_string(i), label, i, 110);
        b->interactable(map && !map->Locked());
        b->onClick.AddListener([menu, i] {
            Click();
            if (GarageScene::SelectMap(i)) menu->Refresh();
        });
        menu->maps[static_cast<size_t>(i)] = b;
    }
    for (size_t i = 0; i < kModes.size(); ++i) {
        Button* b = Row(parent, std::string("btnMode") + std::string(ToString(kModes[i].mode)), kModes[i].label,
                        static_cast<int>(i), 10);
        ModeType mode = kModes[i].mode;
        b->onClick.AddListener([menu, mode] {
            Click();
            GarageScene::SelectMode(mode);
            menu->Refresh();
        });
        menu->modes[i] = b;
    }
    Button* play = DefaultControls::CreateButton("btnPlay", parent, "Play", {560, 90}, 30);
    play->GetComponent<RectTransform>()->anchoredPosition({0, -150});
    play->onClick.AddListener([] {
        Click();
        GarageScene::Play();
    });
    menu->playLabel = play->GetComponentInChildren<Text>();

    Button* back = DefaultControls::CreateButton("btnMapBack", parent, "Back", {200, 56}, 24);
    back->GetComponent<RectTransform>()->anchoredPosition({0, -270});
    back->isCancel(true);
    Ref<GameObject> picker(canvas->gameObject());
    back->onClick.AddListener([picker] {
        Click();
        if (picker) picker->SetActive(false);
        if (CarsViewPresenter* garage = PanelBase<CarsViewPresenter>::Instance.get()) garage->ShowPanel();
    });
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}

// Components wake once the whole scene is there, with their fields set.
struct BuildScope {
    BuildScope() { Engine::Get().BeginBuild(); }
    ~BuildScope() { Engine::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

void Build() {
    BuildScope scope;
    EventSystem::Install();
    GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
    GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    const GarageSetParts set = GarageSet::Build();

    Canvas* canvas = ScreenLayout::CreateCanvas("GarageCanvas");
    // The tour's fades cover the 3D view, under every widget.
    Image* fade = DefaultControls::CreateImage("TourFade", canvas->transform(), {100, 100}, Color::clear());
    DefaultControls::Stretch(fade->rectTransform());
    fade->raycastTarget(false);
    fade->gameObject()->SetActive(false);
    set.tour->fade = fade;
    CarsViewPresenter* garage = CarsViewLayout::Build(canvas->transform(), set);

    Ref<GameObject> picker(BuildMapPicker());
    garage->mapSelection = [picker] {
        if (!picker) return;
        picker->SetActive(true);
        if (auto* menu = picker->GetComponent<GarageMenu>()) menu->Refresh();
    };
}
}  // namespace

namespace GarageScene {
std::string CurrentRunScene() {
    const MapManager* maps = MapManager::Instance;
    return RunScenes::Name(maps && maps->currentMap ? maps->currentMap->Id() : 0);
}

bool SelectMap(int mapId) {
    MapManager* mm = MapManager::Instance;
    if (!mm || mapId < 0 || mapId >= static_cast<int>(mm->mapList.size())) return false;
    Map& map = mm->mapList[static_cast<size_t>(mapId)];
    if (map.Locked()) return false;
    mm->currentMap = &map;
    return true;
}

void SelectMode(ModeType mode) {
    if (MapManager* mm = MapManager::Instance; mm && mm->currentMap) mm->currentMap->type = mode;
}

void Play() { SceneManager::LoadScene(CurrentRunScene()); }

void Register() { SceneManager::RegisterScene(kGarageScene, Build); }
}  // namespace GarageScene
