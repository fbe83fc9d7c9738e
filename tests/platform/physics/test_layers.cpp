/*
 * Checks layer names, the masks built from them and the table of layer pairs that ignore each
 * other. Names and pairs are global settings, so the tests that change them use the physics
 * fixture, whose TearDown restores them. The last test only reads and needs no fixture.
 */
#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using LayerTest = PhysicsTest;

TEST_F(LayerTest, BuiltInLayersHaveTheirNamesAndOthersNone) {
    struct Case {
        int layer;
        const char* name;
    };
    // Unnamed layers and numbers outside 0 to 31 both give an empty name.
    for (Case c : {Case{0, "Default"}, Case{1, "TransparentFX"}, Case{2, "Ignore Raycast"}, Case{3, ""},
                   Case{4, "Water"}, Case{5, "UI"}, Case{8, ""}, Case{31, ""}, Case{32, ""}, Case{-1, ""}}) {
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
        // Many layers share the empty name, so it cannot be turned back into one layer.
        if (*c.name) {
            EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        }
    }
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Traffic"), -1);
}

TEST_F(LayerTest, GameNamedLayersBuildMasksAndUnknownNamesAddNothing) {
    Physics::SetLayerName(8, "Traffic");
    Physics::SetLayerName(9, "Player");
    Physics::SetLayerName(40, "Nowhere");   // out of range: ignored
    EXPECT_EQ(LayerMask::NameToLayer("Traffic"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Player");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::GetMask("Traffic"), 1 << 8);
    // Names may be literals or std::string in one call; the bits are 256, 512 and 1, together 769.
    EXPECT_EQ(LayerMask::GetMask("Traffic", std::string("Player"), "Default"), (1 << 8) | (1 << 9) | 1);
    EXPECT_EQ(LayerMask::GetMask("Traffic", "NoSuchLayer"), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask(), 0);
    LayerMask mask = LayerMask::GetMask("Player");
    EXPECT_EQ(static_cast<int>(mask), 1 << 9);
}

TEST_F(LayerTest, IgnoringLayerCollisionIsSymmetricAndCanBeUndone) {
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Ignoring a pair must not spread to either layer's other pairs, nor to the layer with itself.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 10));
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(31, 31);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(31, 31));
    Physics::IgnoreLayerCollision(-1, 32);   // out of range: no effect, no fault
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 32));
}

TEST(LayerMasks, DefaultRaycastLayersAreEveryLayerButIgnoreRaycast) {
    // The mask has bit 31 set, so the shift is done on an unsigned value, where that bit is no
    // sign.
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        EXPECT_EQ(((static_cast<unsigned>(Physics::DefaultRaycastLayers) >> layer) & 1u) != 0, layer != 2) << layer;
    EXPECT_EQ(Physics::IgnoreRaycastLayer, 1 << LayerMask::NameToLayer("Ignore Raycast"));
}
}  // namespace
