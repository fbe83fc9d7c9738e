#pragma once
// The countdown before a run starts or goes on: four pictures, half a second each, from
// daosu[3] down to daosu[0], each shrinking from scale 1 to 0.85, then the callback and the
// countdown hides. The run is frozen meanwhile, so it runs on real time (TimeZO).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Image;
class Sprite;
class Transform;

class PauseAni : public MonoBehaviour {
public:
    static constexpr int32_t kPictures = 4;

    Ref<Image> img;                                         // scene data
    std::array<std::shared_ptr<Sprite>, kPictures> daosu;   // scene data: "GO", "1", "2", "3"
    int32_t num = kPictures;
    float t = 0;   // half-seconds into the current picture
    std::function<void()> action;

    void Show(std::function<void()> a);
    // Stops a running countdown without its callback, which it hands back (empty when
    // none was running): a pause in the middle of a countdown must not let it go on.
    std::function<void()> Interrupt();

    void Update() override;

private:
    void ShowPicture(int32_t index);
};

// The countdown image under `parent`, hidden, with generated pictures.
PauseAni* BuildPauseAni(Transform* parent);
