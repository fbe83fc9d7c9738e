/*
 * Checks how materials are shared between objects and what their properties give when set or
 * missing. The first test builds two cars from one template and edits the look through one of
 * them; the second works on a lone material and needs no engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {
TEST_F(EngineTest, InstancesOfOneTemplateShareTheirMaterial) {
    auto paint = Material::Create(Color::red(), "Paint");
    auto wheels = Mesh::Cylinder();
    Template car{"Car", [paint, wheels] {
                     GameObject* go = GameObject::Create("Car");
                     go->AddComponent<MeshFilter>(Mesh::Box());
                     // The lambda holds one material and hands the same pointer to each car it
                     // builds, which is what makes them share it.
                     go->AddComponent<MeshRenderer>(paint);
                     return go;
                 }};
    auto* a = Instantiate<MeshRenderer>(car);
    auto* b = Instantiate<MeshRenderer>(car);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->material(), b->material());
    // Reading material() makes no private copy, so an edit through one car shows on the other. A
    // separate look takes an explicit Clone.
    EXPECT_EQ(a->material(), a->sharedMaterial());

    a->material()->SetColor("_Color", Color::blue());
    EXPECT_EQ(b->material()->GetColor("_Color"), Color::blue());
    EXPECT_EQ(b->material()->color(), Color::blue());

    // A clone is a separate look.
    b->material(a->material()->Clone());
    b->material()->color(Color::green());
    EXPECT_EQ(a->material()->color(), Color::blue());
}

TEST(MaterialTest, PropertiesAndQueues) {
    Material m;
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    // A missing property is no error: colours read as clear and floats as 0, so HasProperty is the
    // way to tell missing from set.
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::clear());
    m.SetFloat("_Glossiness", 0.4f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.4f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);

    EXPECT_FALSE(m.transparent());
    // Queue 2499 still counts as opaque and 3000 as transparent, so the flag follows from the
    // queue number.
    m.renderQueue(2499);
    EXPECT_FALSE(m.transparent());
    m.renderQueue(RenderQueue::Transparent);
    EXPECT_TRUE(m.transparent());
    EXPECT_EQ(m.renderQueue(), 3000);
}
}  // namespace
