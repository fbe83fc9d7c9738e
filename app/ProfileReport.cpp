/*
 * Takes a snapshot of the game as ordered JSON, whose keys print in the order they are inserted.
 * Make gathers it from the manager singletons, the stored preferences and the objects of the
 * loaded scene. A manager that does not exist yields an empty list, zero coins or a null, so the
 * report has the same keys whatever scene is active.
 */
#include "app/ProfileReport.h"

#include "app/JsonFloat.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/GameServices.h"
#include "progress/CarManager.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "screens/MessageWindow.h"
#include "screens/PanelBehaviour.h"

namespace {
using ojson = nlohmann::ordered_json;

// The daily sign-in's count, as the sign-in panel stores it.
constexpr const char* kSignNumKey = "SIGNNUM";

// One entry per car in the manager's own order, with levels in a nested object.
ojson Cars() {
    ojson list = ojson::array();
    if (!CarManager::Instance) return list;
    for (const Car& car : CarManager::Instance->cars) {
        ojson levels;
        levels["speed"] = car.SpeedLevel();
        levels["brake"] = car.BrakeLevel();
        levels["fuel"] = car.FuelLevel();
        levels["acc"] = car.AccLevel();
        ojson c;
        c["id"] = car.id;
        c["locked"] = car.Locked();
        c["levels"] = levels;
        // Four numbers in the order red, green, blue, alpha, each passed through JsonFloat because
        // a float widened straight to double would print 0.1 as 0.10000000149011612.
        c["paint"] = {JsonFloat(car.color.r), JsonFloat(car.color.g), JsonFloat(car.color.b), JsonFloat(car.color.a)};
        c["ad_num"] = car.AdNum();
        list.push_back(c);
    }
    return list;
}

// Has the same shape as Cars: an empty array, not null, when there is no manager.
ojson Maps() {
    ojson list = ojson::array();
    if (!MapManager::Instance) return list;
    for (const Map& map : MapManager::Instance->mapList) {
        ojson m;
        m["id"] = map.Id();
        m["locked"] = map.Locked();
        m["ad_num"] = map.AdNum();
        m["mode"] = std::string(ToString(map.type));
        list.push_back(m);
    }
    return list;
}

// Screens whose widgets show, by their objects' names, in scan order; then the
// not-enough-coins window, the first run's reminder and tips, and the game-services panel.
ojson Panels() {
    // A name can appear more than once, since objects are listed as found and nothing removes
    // duplicates.
    ojson names = ojson::array();
    for (const PanelBehaviour* panel : FindObjectsOfType<PanelBehaviour>()) {
        // Visibility is judged on the widgets' root where the panel has one, because the panel's
        // own object can be active while its widgets are hidden. The name listed is still that of
        // the panel's object.
        const GameObject* root = panel->UIRoot ? panel->UIRoot.get() : panel->gameObject();
        if (root->activeInHierarchy()) names.push_back(panel->gameObject()->name);
    }
    for (const MessageWindow* window : FindObjectsOfType<MessageWindow>())
        if (window->tanchang && window->tanchang->activeInHierarchy()) names.push_back(window->gameObject()->name);
    // No active check is made here: being found is enough for a reminder or tip to be listed.
    for (const FristReminder* reminder : FindObjectsOfType<FristReminder>()) names.push_back(reminder->gameObject()->name);
    for (const FristTs* tip : FindObjectsOfType<FristTs>()) names.push_back(tip->gameObject()->name);
    if (const GameObject* services = GameServices::OpenPanel()) names.push_back(services->name);
    return names;
}
}  // namespace

namespace ProfileReport {
ojson Make() {
    ojson out;
    out["scene"] = SceneManager::activeSceneName();
    const PlayerManager* player = PlayerManager::Instance;
    out["coins"] = player ? player->Coins() : 0;
    const CarManager* cars = CarManager::Instance;
    // Without a current car the value is JSON null, which a reader can tell apart from a car whose
    // id is 0. The map below works the same way.
    out["car"] = cars && cars->currentCar ? ojson(cars->currentCar->id) : ojson();
    const MapManager* maps = MapManager::Instance;
    out["map"] = maps && maps->currentMap ? ojson(maps->currentMap->Id()) : ojson();
    out["cars"] = Cars();
    out["maps"] = Maps();
    // A count never stored reads as 0.
    out["sign_num"] = PlayerPrefs::GetInt(kSignNumKey, 0);
    out["panels"] = Panels();
    return out;
}
}  // namespace ProfileReport
