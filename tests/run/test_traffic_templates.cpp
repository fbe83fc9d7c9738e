// The traffic templates handed to the pool.
#include <map>

#include "platform/physics/LayerMask.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/traffic/TrafficTemplates.h"
#include "tests/run/TrafficFixture.h"

TEST_F(TrafficTest, SixTemplatesOfThreeKindsReadyForThePool) {
    ASSERT_GE(templates.size(), 6u);
    std::map<AIType, int> kinds;
    for (const Template& t : templates) {
        // The checks run on a copy, since copies are what drive on the road; a reference lost in
        // copying would show here.
        GameObject* go = Instantiate(t);
        ASSERT_NE(go, nullptr) << t.name;
        CarAI* ai = go->GetComponent<CarAI>();
        ASSERT_NE(ai, nullptr) << t.name;
        // A kind's count starts at zero on first use, so a kind that no template has still reads 0
        // in the checks after the loop.
        ++kinds[ai->aitype];
        EXPECT_EQ(go->tag, "AI") << t.name;
        EXPECT_EQ(go->layer, TrafficTemplates::kLayer) << t.name;
        EXPECT_NE(go->GetComponent<Rigidbody>(), nullptr) << t.name;
        EXPECT_FALSE(go->GetComponent<Rigidbody>()->isKinematic()) << t.name;
        auto* box = go->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << t.name;
        EXPECT_FALSE(box->isTrigger()) << t.name;
        // The parts are compared as plain addresses so that one list can hold them whatever type
        // each points to.
        for (const void* part : {static_cast<const void*>(ai->RayPoint.get()), static_cast<const void*>(ai->stop.get()),
                                 static_cast<const void*>(ai->turnright.get()), static_cast<const void*>(ai->turnleft.get()),
                                 static_cast<const void*>(ai->fontwheel.get()), static_cast<const void*>(ai->backwheel.get())})
            EXPECT_NE(part, nullptr) << t.name;
        // A car braking and speeding up in the same step leaves its brake lamps on instead of
        // switching them off and on again; that is only the same while nothing on them hears it.
        for (Component* c : ai->stop->GetComponentsInChildren<Component>(true))
            EXPECT_TRUE(dynamic_cast<Transform*>(c) || dynamic_cast<MeshFilter*>(c) || dynamic_cast<MeshRenderer*>(c))
                << t.name << ": a brake lamp holds only meshes";
        EXPECT_EQ(ai->obstacleLayers.value(), TrafficTemplates::DefaultObstacleLayers()) << t.name;
        // The rays start outside the car's own box.
        EXPECT_GT(ai->RayPoint->localPosition().z, box->center().z + box->size().z * 0.5f) << t.name;

        // A second copy of the same template must return the very same material object, not an
        // equal one; a material made per copy would fail this comparison.
        GameObject* twin = Instantiate(t);
        EXPECT_EQ(go->transform()->Find("Body")->GetComponent<MeshRenderer>()->sharedMaterial(),
                  twin->transform()->Find("Body")->GetComponent<MeshRenderer>()->sharedMaterial())
            << t.name << ": copies share their paint";
    }
    // Two of each kind make up the six asked for above, and more templates may be added without
    // touching the test.
    EXPECT_GE(kinds[AIType::NORMAL], 2);
    EXPECT_GE(kinds[AIType::SPORT], 2);
    EXPECT_GE(kinds[AIType::LONG], 2);
    EXPECT_EQ(LayerMask::LayerToName(TrafficTemplates::kLayer), TrafficTemplates::kLayerName);
}

// The numbers matter because code converts between them and plain integers:
// SceneTest::PlaceTraffic casts a lane index straight to Way, so lane 3 has to be Foure. The words
// are checked exactly as the enums spell them.
TEST_F(TrafficTest, EnumValuesAndWords) {
    EXPECT_EQ(static_cast<int>(AIType::LONG), 2);
    EXPECT_EQ(static_cast<int>(Way::Foure), 3);
    EXPECT_EQ(static_cast<int>(Dir::FAN), 1);
    EXPECT_EQ(ToString(AIType::SPORT), "SPORT");
    EXPECT_EQ(ToString(Way::Foure), "Foure");
    EXPECT_EQ(ToString(Dir::ZHENG), "ZHENG");
}
