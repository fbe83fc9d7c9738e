#pragma once
// The run scene's loader behind the map selection: shows a picture of the chosen map and
// a progress bar while the scene "Play" + map id loads with its activation held back. The
// bar moves at most one percent a frame; a held load stops at 90 %, which counts as done,
// so the bar always runs to 100 and the run scene activates on the frame after that.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class AsyncOperation;
class Image;
class Sprite;

class LoadImg : public MonoBehaviour {
public:
    static constexpr const char* kRunScenePrefix = "Play";

    std::vector<std::shared_ptr<Sprite>> mapSprite;   // scene data: one picture per map id
    Ref<Image> imgload;                               // scene data: the bar, filled 0 … 1
    std::shared_ptr<AsyncOperation> asyncOperation;   // the run scene's load, once started
    int32_t mProgress = 0;                            // percent the bar shows
    int32_t mCur = 0;                                 // percent the load reported last
    bool loading = false;                             // the load has been started

    void Start() override;
    void Update() override;
};
