#pragma once
// The cache of assets loaded by path. Each path is loaded once: a later request gets the
// same asset, and a path where nothing was found stays a miss without asking the disk
// (or the log) again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/Resources.h"

class ResManager {
public:
    static ResManager* Instance;

    struct ResInfo {
        std::string path;
        std::type_index type;
        std::shared_ptr<void> asset;   // null: nothing was found at the path
    };

    ResManager();
    ~ResManager();
    ResManager(const ResManager&) = delete;
    ResManager& operator=(const ResManager&) = delete;

    // An empty path gives nothing. Asking for a path already cached as another type is
    // an error and gives nothing.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(
            Cached(typeid(T), path, [&path] { return std::shared_ptr<void>(Resources::Load<T>(path)); }));
    }

private:
    std::shared_ptr<void> Cached(std::type_index type, const std::string& path,
                                 const std::function<std::shared_ptr<void>()>& load);

    std::map<std::string, ResInfo> resDic_;
};
