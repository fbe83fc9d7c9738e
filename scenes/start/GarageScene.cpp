/*
 * Registers the garage scene and builds it on load: the 3D set first, then one canvas holding the
 * tour's fade, the garage, the map page, the settings view and the overlays, in drawing order from
 * back to front. The functions below the builder work on the map catalogue: SelectMap and
 * SelectMode change the current map and its mode, and Play loads the run scene that
 * CurrentRunScene names.
 */
#include "scenes/start/GarageScene.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/MapManager.h"
#include "scenes/run/RunScenes.h"
#include "scenes/start/CarsViewLayout.h"
#include "scenes/start/GarageSet.h"
#include "scenes/start/MapViewLayout.h"
#include "screens/CanvasMatch.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/menu/MapViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/anim/TimeZO.h"
#include "screens/anim/UIAnimation.h"
#include "screens/menu/garage/GarageTour.h"

namespace {
// Components wake once the whole scene is there, with their fields set.
struct BuildScope {
    // The end of the build is tied to the scope, so it is reached however Build is left.
    BuildScope() { Engine::Get().BeginBuild(); }
    ~BuildScope() { Engine::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The way back from the map page and the settings view. It looks the garage up at each call and
// does nothing when there is none.
void ShowGarage() {
    if (CarsViewPresenter* garage = PanelBase<CarsViewPresenter>::Instance.get()) garage->ShowPanel();
}

void Build() {
    BuildScope scope;
    EventSystem::Install();
    GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
    GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    // The set has to exist before the canvas is filled, since its tour takes the fade and its
    // parts are wired into the garage's widgets.
    const GarageSetParts set = GarageSet::Build();

    Canvas* canvas = ScreenLayout::CreateCanvas("GarageCanvas", 0, CanvasMatch::For(Screen::width(), Screen::height()));
    Transform* c = canvas->transform();
    // The tour's fades cover the 3D view, under every widget.
    Image* fade = DefaultControls::CreateImage("TourFade", c, {100, 100}, Color::clear());
    DefaultControls::Stretch(fade->rectTransform());
    fade->raycastTarget(false);
    fade->gameObject()->SetActive(false);
    set.tour->fade = fade;

    CarsViewPresenter* garage = CarsViewLayout::Build(c, set);
    MapViewPresenter* maps = MapViewLayout::Build(c);
    maps->carContatiner = garage->gameObject();
    maps->showGarage = ShowGarage;
    BuildSetView(c)->showBehind = ShowGarage;
    // Over every page: the not-enough-coins window and the loading overlay.
    CarsViewLayout::BuildOverlays(c, garage);
}
}  // namespace

namespace GarageScene {
std::string CurrentRunScene() {
    const MapManager* maps = MapManager::Instance;
    // Without a catalogue or a current map the name falls back to that of map 0.
    return RunScenes::Name(maps && maps->currentMap ? maps->currentMap->Id() : 0);
}

bool SelectMap(int mapId) {
    MapManager* mm = MapManager::Instance;
    // With four maps, ids 0 to 3 pass; -1 and 4 are refused before the list is read.
    if (!mm || mapId < 0 || mapId >= static_cast<int>(mm->mapList.size())) return false;
    Map& map = mm->mapList[static_cast<size_t>(mapId)];
    if (map.Locked()) return false;
    // The current map is a pointer into mapList, so the list must keep its elements in place while
    // it is set.
    mm->currentMap = &map;
    return true;
}

void SelectMode(ModeType mode) {
    // Without a current map the mode is dropped silently, so select the map first.
    if (MapManager* mm = MapManager::Instance; mm && mm->currentMap) mm->currentMap->type = mode;
}

void Play() { SceneManager::LoadScene(CurrentRunScene()); }

void Register() { SceneManager::RegisterScene(kGarageScene, Build); }
}  // namespace GarageScene
