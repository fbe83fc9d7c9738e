#pragma once
// GPU copies of CPU assets, keyed by the asset's address and rebuilt when its version
// changes. Entries hold the asset weakly: once the asset is gone (or its address is
// reused by a new one) the GPU copy is released, so nothing leaks when the game drops
// textures or meshes.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

template <class AssetT, class Gpu>
class GpuCache {
public:
    using Build = std::function<void(const AssetT&, Gpu&)>;   // fills or refills gpu
    using Release = std::function<void(Gpu&)>;

    GpuCache(Build build, Release release) : build_(std::move(build)), release_(std::move(release)) {}
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache() { Clear(); }

    Gpu& Get(const std::shared_ptr<AssetT>& asset, uint64_t version) {
        auto [it, fresh] = entries_.try_emplace(asset.get());
        Entry& e = it->second;
        if (!fresh && (e.owner.lock() != asset || e.version != version)) {
            release_(e.gpu);
            e.gpu = Gpu{};
            fresh = true;
        }
        if (fresh) {
            e.owner = asset;
            e.version = version;
            build_(*asset, e.gpu);
        }
        return e.gpu;
    }

    // Releases the copies whose asset has gone.
    void Sweep() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired()) {
                release_(it->second.gpu);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto& [key, e] : entries_) release_(e.gpu);
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<AssetT> owner;
        uint64_t version = 0;
        Gpu gpu{};
    };
    std::unordered_map<const AssetT*, Entry> entries_;
    Build build_;
    Release release_;
};
