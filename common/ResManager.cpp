/*
 * Keeps one asset entry per path, with the type it was first requested as, and publishes the
 * newest manager through Instance.
 */
#include "common/ResManager.h"

#include "platform/core/Debug.h"

ResManager* ResManager::Instance = nullptr;

ResManager::ResManager() { Instance = this; }

ResManager::~ResManager() {
    // An older manager destroyed late must not clear a newer one's registration.
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<void> ResManager::Cached(std::type_index type, const std::string& path,
                                         const std::function<std::shared_ptr<void>()>& load) {
    if (path.empty()) return nullptr;
    if (auto it = resDic_.find(path); it != resDic_.end()) {
        // Load casts the untyped pointer without a check, so only a matching type may pass.
        if (it->second.type == type) return it->second.asset;
        Debug::LogError("ResManager: " + path + " is cached as another kind of asset");
        return nullptr;
    }
    std::shared_ptr<void> asset = load();
    if (!asset) Debug::LogWarning("ResManager: nothing found at " + path);
    resDic_.emplace(path, ResInfo{path, type, asset});
    return asset;
}
