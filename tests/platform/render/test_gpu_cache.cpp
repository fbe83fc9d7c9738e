/*
 * Exercises the cache that keeps a GPU-side copy for each asset, using counters in place of real
 * GPU objects. Build and release callbacks record what the cache does, so the tests can tell a
 * reuse from a rebuild and see when copies of dead assets go.
 */
#include <gtest/gtest.h>

#include "platform/render/GpuCache.h"
#include "platform/render/Texture2D.h"

namespace {
struct FakeGpu {
    int id = 0;
    uint64_t builtFrom = 0;
};

class GpuCacheTest : public testing::Test {
protected:
    int builds = 0, releases = 0, nextId = 1;
    // Both callbacks work on the fixture's counters through this, so the counters are declared
    // before the cache and outlive it.
    GpuCache<Texture2D, FakeGpu> cache{[this](const Texture2D& t, FakeGpu& g) {
                                           ++builds;
                                           g.id = nextId++;
                                           g.builtFrom = t.version();
                                       },
                                       [this](FakeGpu& g) {
                                           // Ids start at 1, so 0 marks a copy that was never
                                           // built and its release is not counted.
                                           if (g.id) ++releases;
                                       }};
};

TEST_F(GpuCacheTest, BuildsOncePerVersion) {
    auto t = std::make_shared<Texture2D>(2, 2);
    int first = cache.Get(t, t->version()).id;
    EXPECT_EQ(cache.Get(t, t->version()).id, first);
    EXPECT_EQ(builds, 1);
    // Apply raises the version, so the next Get releases the old copy and builds a new one in the
    // same entry: two builds, one release, size still 1.
    t->Apply();
    FakeGpu& g = cache.Get(t, t->version());
    EXPECT_NE(g.id, first);
    EXPECT_EQ(g.builtFrom, t->version());
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(GpuCacheTest, ReleasesCopiesOfAssetsThatAreGone) {
    auto kept = std::make_shared<Texture2D>(1, 1);
    auto dropped = std::make_shared<Texture2D>(1, 1);
    cache.Get(kept, 1);
    cache.Get(dropped, 1);
    dropped.reset();
    cache.Sweep();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(releases, 1);
    cache.Clear();
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(GpuCacheTest, ANewAssetAtAFreedAddressGetsItsOwnCopy) {
    // Same address, same version: only the weak owner tells them apart.
    alignas(Texture2D) static unsigned char storage[sizeof(Texture2D)];
    // The deleter runs the destructor but frees nothing, so the storage can be used again. The
    // first texture must be reset before the second is placed, or two would live in the same
    // bytes.
    auto place = [] {
        return std::shared_ptr<Texture2D>(new (storage) Texture2D(1, 1), [](Texture2D* t) { t->~Texture2D(); });
    };
    auto a = place();
    int first = cache.Get(a, 1).id;
    a.reset();
    auto b = place();
    EXPECT_NE(cache.Get(b, 1).id, first);
    EXPECT_EQ(releases, 1);
}
}  // namespace
