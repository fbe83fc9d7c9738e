/*
 * Finds the picture of a promoted game: a packaged resource for a local entry, a file in the SDK
 * folder for a remote one. GetSpriteIcon and GetSpriteImage pick the name and the default, and
 * GetSprite tries the one and then the other. The default is a packaged resource for both kinds,
 * so a remote game can be shown before its download has arrived. Packaged pictures stay in a cache
 * for the life of the process.
 */
#include "sdk/crosspromo/SelfAd.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture2D.h"
#include "sdk/tools/FileMgr.h"
#include "sdk/tools/SdkTools.h"

namespace {
// Packaged pictures decode once; a miss is looked up again (art may come with a later build step).
std::shared_ptr<Sprite> ResourceSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    std::string path = std::string(SelfAd::kImageFolder) + name;
    // Callers share the cached sprite, so a change made to it shows wherever that picture is used.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::filesystem::path> file = Resources::Resolve(path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Texture2D> texture = Texture2D::FromBytes(bytes);
    if (!texture) {
        Debug::LogWarning("SelfAds: " + path + " is not a picture");
        return nullptr;
    }
    texture->name = name;
    return cache[path] = Sprite::Create(texture);
}

std::shared_ptr<Sprite> FileSprite(const std::string& fileName) {
    std::optional<std::string> path = SdkTools::PathForFile(fileName);
    if (!path || !FileMgr::Exists(*path)) return nullptr;
    // Read and decoded anew on each call, so a picture downloaded since the last request is picked
    // up without any cache to clear.
    std::optional<FileMgr::Bytes> bytes = FileMgr::ReadFile(*path);
    if (!bytes) return nullptr;
    std::shared_ptr<Texture2D> texture = Texture2D::FromBytes(*bytes);
    if (!texture) {
        Debug::LogWarning("SelfAds: " + *path + " is not a picture");
        return nullptr;
    }
    texture->name = fileName;
    // The whole picture, pivot at its lower left corner.
    return Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                          Vector2{0, 0});
}
}  // namespace

std::shared_ptr<Sprite> SelfAd::GetSpriteIcon() const { return GetSprite(IsRemote, Icon, kDefaultIcon); }

std::shared_ptr<Sprite> SelfAd::GetSpriteImage(const std::string& defaultImage) const {
    return GetSprite(IsRemote, Image, defaultImage);
}

std::shared_ptr<Sprite> SelfAd::GetSprite(bool isRemote, const std::string& fileName, const std::string& defaultFileName) {
    std::shared_ptr<Sprite> sprite;
    // An empty name goes straight to the default; looked up as a resource it would be the bare
    // folder path.
    if (!fileName.empty()) sprite = isRemote ? FileSprite(fileName) : ResourceSprite(fileName);
    if (!sprite) sprite = ResourceSprite(defaultFileName);
    return sprite;
}
