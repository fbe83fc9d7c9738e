/*
 * Moves this object's camera through two timed legs and then hands the run over. StartAni hides
 * the run camera, records the starting pose and picks a path; Update advances along it, with
 * `index` naming the leg and `timer` how far along it is. A missing path or a lost point also ends
 * in Finish, so the run camera comes back and the countdown is still asked for.
 */
#include "run/car/StartCameraAni.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

std::vector<Ref<Transform>> StartCameraAni::PathFor(int32_t cameraPoint) const {
    std::vector<Ref<Transform>> path;
    if (cameraPoint == 0 || cameraPoint == 1) {
        const std::vector<Ref<Transform>>& scene = cameraPoint == 0 ? cameraPaths : cameraPaths2;
        // Empty entries are skipped before counting: {null, A, B} flies through A and B, while
        // {null, A} leaves one point and StartAni goes straight to Finish.
        for (const Ref<Transform>& point : scene)
            if (point && path.size() < 2) path.push_back(point);
        if (scene.size() > 2) Debug::LogWarning("StartCameraAni: a fly-in path uses only its first two points");
    } else if (cameraObj) {
        // Both points are the run camera itself: one leg into its place, and a second
        // that ends as it begins.
        path = {cameraObj->transform(), cameraObj->transform()};
    }
    return path;
}

void StartCameraAni::StartAni(int32_t cameraPoint) {
    if (cameraObj) {
        cameraObj->SetActive(false);
        const Camera* runCamera = cameraObj->GetComponentInChildren<Camera>(true);
        if (Camera* own = GetComponent<Camera>(); own && runCamera) own->farClipPlane(runCamera->farClipPlane());
    }
    cameraPahtIndex = cameraPoint;
    currentPos = transform()->position();
    currentRot = transform()->rotation();
    index = 0;
    timer = 0.0f;
    f = 1;
    currentPath = PathFor(cameraPoint);
    if (currentPath.size() < 2) {
        Debug::LogWarning("StartCameraAni: no fly-in path for camera point " + std::to_string(cameraPoint));
        Finish();
        return;
    }
    running_ = true;
}

void StartCameraAni::Update() {
    if (!running_) return;
    Transform* first = currentPath[0];
    Transform* target = currentPath[static_cast<size_t>(index)];
    if (!first || !target) {
        Finish();   // a path point went away: the run must still start
        return;
    }
    // The distance is squared, so 0.001 means about 3 cm. The pose is set before the timer grows,
    // so a leg's first frame stands at its start; once the timer passes 1, the clamp puts the
    // camera on the point, where the next frame finds it.
    if ((transform()->position() - target->position()).sqrMagnitude() > kArrived) {
        const float k = Mathf::Clamp01(timer);
        if (index == 0) {
            transform()->position(Vector3::Lerp(currentPos, first->position(), k));
            transform()->rotation(Quaternion::Lerp(currentRot, first->rotation(), timer));
        } else {
            transform()->position(Vector3::Lerp(first->position(), target->position(), k));
            transform()->rotation(Quaternion::Lerp(first->rotation(), target->rotation(), timer));
        }
        timer += Time::deltaTime() * static_cast<float>(f);
        return;
    }
    timer = 0.0f;
    // The timer now grows 2 or 4 times as fast, so the second leg takes about 0.5 s or 0.25 s.
    if (index == 0) f = cameraPahtIndex == 0 ? kCockpitSecondLeg : kOtherSecondLeg;
    index += 1;
    if (index >= static_cast<int32_t>(currentPath.size())) {
        Finish();
        return;
    }
    currentPos = target->position();
    currentRot = target->rotation();
}

void StartCameraAni::Finish() {
    running_ = false;
    if (GameMgr::Instance)
        if (std::shared_ptr<GameController> gc = GameMgr::Instance->GameController.lock()) gc->StartGame();
    if (cameraObj) cameraObj->SetActive(true);
    Destroy(gameObject());
}
