#include "scenes/start/GarageScene.h"

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "progress/MapManager.h"
#include "scenes/run/RunScenes.h"
#include "scenes/start/MapViewLayout.h"
#include "screens/CanvasMatch.h"
#include "screens/MapViewPresenter.h"
#include "screens/MessageWindow.h"
#include "screens/MenuStyle.h"
#include "screens/MessageWindowLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/UiSound.h"
#include "screens/anim/UIAnimation.h"

namespace {
const Color kBackdrop{0.10f, 0.11f, 0.14f, 1};

void Build() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor(kBackdrop);

    EventSystem::Install();
    GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
    Canvas* canvas = ScreenLayout::CreateCanvas("GarageCanvas", 0, CanvasMatch::For(Screen::width(), Screen::height()));

    // The garage for now: its title and the way on to the map selection.
    RectTransform* garage = ScreenLayout::CreateGroup("CarsView", canvas->transform());
    ScreenLayout::AddText("Title", garage->transform(), "Rushlane", ScreenLayout::Centre, {0, 60}, {600, 80}, 48);
    Button* next = ScreenLayout::AddButton("btnNext", garage->transform(), "CHOOSE MAP", ScreenLayout::Centre, {0, -60},
                                           {260, 64}, 24);
    MenuStyle::Dress(next, {260, 64}, MenuStyle::ButtonKind::Primary);
    next->onClick.AddListener([] {
        UiSound::Play("ButtonClick");
        if (MapViewPresenter* maps = PanelBase<MapViewPresenter>::Instance.get()) {
            maps->ShowPanel();
            maps->ShowScene(true);
        }
    });

    MapViewPresenter* maps = MapViewLayout::Build(canvas->transform());
    maps->carContatiner = garage->gameObject();
    MessageWindowLayout::Build(canvas->transform())->Init();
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
