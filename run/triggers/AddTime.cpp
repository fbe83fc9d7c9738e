#include "run/triggers/AddTime.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/controller/RunScreenLinks.h"

namespace {
std::shared_ptr<GameController> Run() {
    return GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
}

bool IsPlayer(const Collider* other) { return other && other->gameObject()->CompareTag("Player"); }

void Collecting(bool on) {
    if (std::shared_ptr<GameController> gc = Run()) gc->addTime = on;
    if (HudLink::current) HudLink::current->EnableUiMoveAni(on);
}
}  // namespace

void AddTime::OnTriggerEnter(Collider* other) {
    if (IsPlayer(other)) Collecting(true);
}

// Also heard when the pickup is hidden with the car still inside, so the clock never
// keeps gaining from a pickup that is gone.
void AddTime::OnTriggerExit(Collider* other) {
    if (IsPlayer(other)) Collecting(false);
}

void AddTime::Update() {
    std::shared_ptr<GameController> gc = Run();
    const LineCarControl* car = gc ? gc->lineCarControl.get() : nullptr;
    if (!car) return;
    if (transform()->position().z - car->transform()->position().z < -kLeftBehind) gameObject()->SetActive(false);
}
