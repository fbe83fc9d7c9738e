// The resource cache: one load per path, misses cached too, empty paths, and a path
// asked for as two kinds of asset.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "common/ResManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tests ask one ResManager for real assets and watch what it hands out, what it logs and what
// it keeps. The cache is a fixture member, so each test starts with an empty one that is already
// the Instance, and SetUp registers the clip loader before the first request.
class ResManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAudioClipLoader();
    }
    ResManager cache;
};

TEST_F(ResManagerTest, IsTheInstanceWhileItLives) {
    EXPECT_EQ(ResManager::Instance, &cache);
    {
        ResManager other;
        EXPECT_EQ(ResManager::Instance, &other);
    }
    // Destroying the newer manager clears Instance and does not hand it back to cache, although
    // cache is still alive.
    EXPECT_EQ(ResManager::Instance, nullptr);
}

TEST_F(ResManagerTest, EveryRequestForAPathGetsTheSameAsset) {
    auto first = cache.Load<AudioClip>("Sounds/gear");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Load<AudioClip>("Sounds/gear"), first);
}

TEST_F(ResManagerTest, KeepsItsAssetsWhenTheEngineUnloadsUnusedOnes) {
    // Only a raw pointer is kept, so the test does not hold the clip itself and the cache alone
    // keeps it loaded.
    const AudioClip* seen = cache.Load<AudioClip>("Sounds/CC").get();
    ASSERT_NE(seen, nullptr);
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/CC").get(), seen);
}

TEST_F(ResManagerTest, AMissIsCachedAndReportedOnce) {
    LogCapture log;
    EXPECT_EQ(cache.Load<AudioClip>("Sounds/Nowhere"), nullptr);
    EXPECT_EQ(cache.Load<AudioClip>("Sounds/Nowhere"), nullptr);
    EXPECT_EQ(log.Count("Sounds/Nowhere"), 1);
}

TEST_F(ResManagerTest, AnEmptyPathGivesNothingAndIsNotReported) {
    LogCapture log;
    EXPECT_EQ(cache.Load<AudioClip>(""), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResManagerTest, APathCachedAsOneKindGivesNothingAsAnother) {
    auto text = cache.Load<TextAsset>("Settings/PlayServices");
    ASSERT_NE(text, nullptr);
    LogCapture log;
    EXPECT_EQ(cache.Load<AudioClip>("Settings/PlayServices"), nullptr);
    EXPECT_TRUE(log.Contains("cached as another kind of asset"));
    // The refused request must not push out the entry cached as text.
    EXPECT_EQ(cache.Load<TextAsset>("Settings/PlayServices"), text);
}

}  // namespace
