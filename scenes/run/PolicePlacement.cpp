#include "scenes/run/PolicePlacement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "progress/SetManager.h"
#include "run/traffic/PoliceCar.h"
#include "scenes/cars/PoliceTemplate.h"
#include "scenes/run/RoadLayout.h"

namespace {
// Far enough back that the fly-in and countdown are over before it draws level.
constexpr float kStartBehind = 60.0f;
constexpr int kStartLane = 3;
}  // namespace

namespace PolicePlacement {
void Place() {
    // At x = 0, so the lane markers lie on the road's lanes.
    GameObject* root = Instantiate(PoliceTemplate::Build(RoadLayout::kLaneX), Vector3::zero(), Quaternion::identity());
    auto* police = root ? root->GetComponentInChildren<PoliceCar>() : nullptr;
    if (!police) return;
    police->transform()->position(Vector3(RoadLayout::kLaneX[kStartLane], 0.0f, -kStartBehind));
    // The siren follows the sound setting like the run's other sources.
    if (SetManager* settings = SetManager::Instance; settings && police->audio) {
        settings->audioList.emplace_back(police->audio);
        police->audio->mute(settings->SoundMute());
    }
}
}  // namespace PolicePlacement
