/*
 * Checks that painting through PlayShare reaches every copy made from one template, because the
 * copies share a material, and that painting without a material is harmless.
 */
#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "platform/render/Material.h"
#include "progress/PlayShare.h"
#include "tests/support/EngineFixture.h"

namespace {
TEST_F(EngineTest, PaintingOneCopyPaintsEveryCopyOfTheTemplate) {
    auto body = Material::Create(Color::red(), "CarBody");
    // The lambda captures the pointer to body, so each copy it builds refers to the same Material
    // instead of getting its own.
    Template car{"Car0", [body] {
                     auto* go = GameObject::Create("Car0");
                     go->AddComponent<PlayShare>()->bodyMaterial = body;
                     return go;
                 }};
    auto* garageCopy = Instantiate<PlayShare>(car);
    auto* runCopy = Instantiate<PlayShare>(car);
    garageCopy->SetBodyMaterialColor(Color::blue());
    EXPECT_EQ(runCopy->bodyMaterial->color(), Color::blue());
}

TEST_F(EngineTest, PaintingWithoutABodyMaterialChangesNothing) {
    auto* share = GameObject::Create("bare")->AddComponent<PlayShare>();
    share->SetBodyMaterialColor(Color::blue());
    EXPECT_EQ(share->bodyMaterial, nullptr);
}
}  // namespace
