#pragma once
// A flipbook on real time, so it keeps playing while a run is frozen: one picture every
// `zouqi` seconds, back to the first after the last. At most one picture advances per
// frame and the time beyond it is dropped.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Image;
class Sprite;

class FrameAni : public MonoBehaviour {
public:
    Ref<Image> img;                             // scene data
    std::vector<std::shared_ptr<Sprite>> sps;   // scene data
    float zouqi = 0.1f;                         // seconds per picture
    float timer = 0;
    int32_t index = 0;                          // the picture shown

    void Update() override;

protected:
    void Awake() override;

private:
    void ShowPicture();
};
