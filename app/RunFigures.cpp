/*
 * Gathers a run's figures into JSON from the live run controller, its car and the tally the caller
 * passes in. After a crash, the score and road figures come from the over panel's record instead.
 * Nothing here changes the run.
 */
#include "app/RunFigures.h"

#include <string>

#include "app/JsonFloat.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/CarManager.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "progress/PlayerManager.h"
#include "progress/TruncateToInt.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "screens/run/OverViewPresenter.h"

bool RunFigures::OverPageUp() {
    const OverViewPresenter* over = PanelBase<OverViewPresenter>::Instance.get();
    // Active in the hierarchy, so a page under a hidden parent counts as down.
    auto up = [](const Ref<Image>& page) { return page && page->gameObject()->activeInHierarchy(); };
    return over && (up(over->imgCrashed) || up(over->imgOver));
}

nlohmann::json RunFigures::Of(const RunTally& tally, bool crashed, int64_t steps, int64_t frames) {
    std::shared_ptr<::GameController> run = GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
    LineCarControl* car = run ? run->lineCarControl.get() : nullptr;
    // The empty braces give a JSON null, not an object, when there is no run or no car.
    if (!run || !car) return {};
    const MapManager* maps = MapManager::Instance;
    const bool timer = maps && maps->currentMap && maps->currentMap->type == ::ModeType::Timer;
    nlohmann::json out;
    // A crashed run's figures are its game-over record's (they stand still from the crash on).
    const OverViewPresenter* over = PanelBase<OverViewPresenter>::Instance.get();
    // A crashed run without an over panel falls back to the controller's live values.
    const bool record = crashed && over;
    out["score"] = record ? over->overArgs.score : TruncateToInt(run->score);
    out["distance_km"] = JsonFloat(record ? over->overArgs.distance : run->distance);
    out["miss"] = record ? over->overArgs.miss : run->miss;
    out["high_speed_s"] = JsonFloat(record ? over->overArgs.highSpeedTime : run->highSpeedAll);
    out["wrong_way_s"] = JsonFloat(record ? over->overArgs.errorRoadTime : run->onErrorRoadAllTime);
    out["crashed"] = crashed;
    // The key stays present with null when the run did not crash or the tally holds no time.
    out["crash_time_s"] =
        crashed && tally.crashTime ? nlohmann::json(JsonFloat(static_cast<float>(*tally.crashTime))) : nlohmann::json();
    out["coins_total"] = PlayerManager::Instance ? PlayerManager::Instance->Coins() : 0;
    out["max_speed_kmh"] = JsonFloat(tally.maxSpeed);
    // The gear comes from the tally after a crash, while the fuel below is read from the car
    // either way.
    out["gear"] = crashed ? tally.crashGear : car->m_GearNum;
    out["fuel"] = JsonFloat(car->Fuel);
    out["time_left"] = timer ? nlohmann::json(run->time) : nlohmann::json();
    out["steps"] = steps;
    out["frames"] = frames;
    return out;
}

// Pairs led by a string become objects, while the four bare numbers of the paint become an array
// in r, g, b, a order.
nlohmann::json RunFigures::CarState(const Car& car) {
    return {{"paint", {car.color.r, car.color.g, car.color.b, car.color.a}},
            {"levels", {{"speed", car.SpeedLevel()}, {"acc", car.AccLevel()}, {"brake", car.BrakeLevel()},
                        {"fuel", car.FuelLevel()}}}};
}
