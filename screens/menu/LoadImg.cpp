/*
 * Picks the map's picture in Start, then lets Update start the held-back load in its first call,
 * step the bar and release the scene.
 */
#include "screens/menu/LoadImg.h"

#include <cmath>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "progress/MapManager.h"

namespace {
// Without a manager or a chosen map the loader falls back to map 0.
int32_t CurrentMapId() {
    const MapManager* maps = MapManager::Instance;
    return maps && maps->currentMap ? maps->currentMap->Id() : 0;
}
}  // namespace

void LoadImg::Start() {
    const auto id = static_cast<size_t>(CurrentMapId());
    if (auto* picture = GetComponent<Image>(); picture && id < mapSprite.size()) picture->sprite(mapSprite[id]);
    if (imgload) imgload->fillAmount(0);
    loading = false;
}

void LoadImg::Update() {
    if (!loading) {
        asyncOperation = SceneManager::LoadSceneAsync(kRunScenePrefix + std::to_string(CurrentMapId()));
        asyncOperation->allowSceneActivation(false);
        loading = true;
        return;
    }
    // Rounding, not truncation, so that a progress of 0.9 held as a slightly smaller float still
    // gives exactly 90 for the test below.
    int32_t p = static_cast<int32_t>(std::lround(asyncOperation->progress() * 100.0f));
    if (p == 90) p = 100;   // a held-back load waits at 90 %
    mCur = p;
    if (mProgress == 100) {
        asyncOperation->allowSceneActivation(true);
    } else if (mProgress < p) {
        ++mProgress;
        if (imgload) imgload->fillAmount(static_cast<float>(mProgress) / 100.0f);
    }
}
