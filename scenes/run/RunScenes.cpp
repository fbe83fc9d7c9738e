/*
 * Ties each map id to a scene name and a look, and registers one scene per map whose builder asks
 * for the look only when it runs.
 */
#include "scenes/run/RunScenes.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "scenes/run/MapLooks.h"
#include "scenes/run/RunSceneBuilder.h"

namespace RunScenes {
std::string Name(int32_t mapId) { return "Play" + std::to_string(mapId); }

MapLook Look(int32_t mapId) {
    switch (mapId) {
        case 0: return Play0Look();
        case 1: return Play1Look();
        case 2: return Play2Look();
        case 3: return Play3Look();
        default: break;
    }
    Debug::LogError("RunScenes: no map " + std::to_string(mapId) + "; showing map 0");
    return Play0Look();
}

void Register() {
    // The lambda copies id, so each scene keeps its own map number after the loop moves on.
    for (int32_t id = 0; id < kMapCount; ++id)
        SceneManager::RegisterScene(Name(id), [id] { RunSceneBuilder::Build(Look(id)); });
}
}  // namespace RunScenes
