/*
 * Checks ray casts and region queries against box colliders that the tests lay out in an otherwise
 * empty world. Most rays run from the origin along +z, so the expected distance is the box's
 * centre z minus half its depth. Most tests cast without stepping the simulation first, so the
 * query itself has to pick up boxes just created, moved or switched. FirstAlongZ boils a cast down
 * to the name of the object it met, while Names turns an overlap result into a sorted list that
 * can be compared whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using RaycastTest = PhysicsTest;

// The tolerance applies to each axis by itself, not to the length of the difference. The checks
// are non-fatal, so one call can report up to three wrong axes.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A hit without an object gives the same text that FirstAlongZ uses for a miss, so a comparison by
// name cannot tell the two apart.
std::string NameOf(const RaycastHit& h) { return h.gameObject ? h.gameObject->name : "<none>"; }

// What a ray along +z from the origin meets, or "<none>".
std::string FirstAlongZ(float maxDistance = Mathf::Infinity, int mask = Physics::DefaultRaycastLayers) {
    RaycastHit hit;
    // The hit is read after the cast has returned true; a miss never looks at it.
    return Physics::Raycast({0, 0, 0}, {0, 0, 1}, maxDistance, mask, &hit) ? NameOf(hit) : "<none>";
}

// "far" is created before "near", so creation order cannot yield the right answer by chance.
// "aside" is closer in z but spans x 9 to 11, off the ray. The near box is shifted by 0.5 in x,
// which makes the expected point {0, 0, 9} differ from the middle of its face.
TEST_F(RaycastTest, HitsTheNearestColliderAndDescribesIt) {
    Box("far", {0, 0, 30}, {4, 4, 2});
    BoxCollider* nearBox = Box("near", {0.5f, 0, 10}, {4, 4, 2});
    // The body joins the object after its collider, and no step runs before the cast, yet the hit
    // has to name it.
    Rigidbody* body = nearBox->gameObject()->AddComponent<Rigidbody>();
    Box("aside", {10, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::DefaultRaycastLayers, &hit));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(hit.gameObject, nearBox->gameObject());
    EXPECT_EQ(hit.transform, nearBox->transform());
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    ExpectNear(hit.point, {0, 0, 9});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(FirstAlongZ(), "near");
}

// The distance is in world units, not in multiples of the direction: with a direction of length 7
// the wall's face at 9 still reports 9, not 9/7.
TEST_F(RaycastTest, DirectionNeedNotBeUnitAndZeroHitsNothing) {
    Box("wall", {0, 0, 10}, {4, 4, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 7}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // A zero vector has no heading, so this has to be an ordinary miss even though a wall stands
    // ahead.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero()));
}

// The boxes stand one behind another, each but the last with its own reason to be passed over. The
// name that comes back therefore tells which filters were applied.
TEST_F(RaycastTest, SkipsTriggersMaskedLayersAndSwitchedOffColliders) {
    Box("volume", {0, 0, 4}, {10, 10, 2}, true);
    Box("masked", {0, 0, 6}, {4, 4, 1})->gameObject()->layer = 9;
    Box("ignoreRaycast", {0, 0, 8}, {4, 4, 1})->gameObject()->layer = 2;
    Box("disabled", {0, 0, 10}, {4, 4, 1})->enabled(false);
    Box("inactive", {0, 0, 12}, {4, 4, 1})->gameObject()->SetActive(false);
    Box("wall", {0, 0, 20}, {4, 4, 1});
    struct Case {
        int mask;
        const char* first;
    };
    // With layer 9 taken out of the default mask, the ray passes the trigger, the layer 9 box, the
    // layer 2 box (not a default layer), the disabled one and the inactive one, and ends at
    // "wall". Starting from AllLayers instead brings layer 2 back, so "ignoreRaycast" stops it. No
    // box is on layer 5, so that mask finds nothing.
    for (Case c : {Case{Physics::DefaultRaycastLayers, "masked"}, Case{Physics::DefaultRaycastLayers & ~(1 << 9), "wall"},
                   Case{Physics::AllLayers & ~(1 << 9), "ignoreRaycast"}, Case{1 << 9, "masked"}, Case{1 << 2, "ignoreRaycast"},
                   Case{1 << 5, "<none>"}})
        EXPECT_EQ(FirstAlongZ(Mathf::Infinity, c.mask), c.first) << std::hex << c.mask;
}

TEST_F(RaycastTest, MaxDistanceCutsTheRay) {
    Box("wall", {0, 0, 10}, {4, 4, 2});   // near face at 9
    EXPECT_EQ(FirstAlongZ(8.9f), "<none>");
    EXPECT_EQ(FirstAlongZ(9.1f), "wall");
    // Zero is a real limit, not a way to ask for an endless ray.
    EXPECT_EQ(FirstAlongZ(0.0f), "<none>");
    EXPECT_EQ(FirstAlongZ(1e9f), "wall");
}

// Ray casts one after another in the same update see every change made between them:
// a move of a parent, a resize, a layer and a trigger switch.
TEST_F(RaycastTest, BackToBackRaysSeeChangesMadeBetweenThem) {
    // The three fixed boxes have their near faces at 9, 39 and 79, so the distance alone shows
    // which one was met.
    BoxCollider* wall = Box("wall", {0, 0, 10}, {4, 4, 2});
    BoxCollider* far = Box("far", {0, 0, 40}, {4, 4, 2});
    Box("back", {0, 0, 80}, {4, 4, 2});
    auto* holder = GameObject::Create("holder");
    BoxCollider* held = Box("held", {0, 0, 0}, {4, 4, 2});
    held->transform()->SetParent(holder->transform(), false);
    // The child sits at its parent's origin, so this puts "held" at z 60, behind "far". It stays
    // out of the answers until its parent is moved in.
    holder->transform()->position({0, 0, 60});
    // Within this test the name hides the fixture's Step, which is not needed here: the point is
    // that no simulation step runs between casts.
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* first;
        float distance;
    };
    // The changes add up, so the order of the rows matters. Growing the wall to depth 6 brings its
    // face to 10 - 3 = 7; moving it aside uncovers "far" at 39; the parent at z 20 puts "held" at
    // 19; layer 2 hides it again; and turning "far" into a trigger leaves "back" at 79.
    const Step steps[] = {
        {"nothing", [] {}, "wall", 9.0f},
        {"nothing again", [] {}, "wall", 9.0f},
        {"a larger box", [&] { wall->size({4, 4, 6}); }, "wall", 7.0f},
        {"a box moved aside", [&] { wall->transform()->localPosition({10, 0, 10}); }, "far", 39.0f},
        {"a parent moved in", [&] { holder->transform()->position({0, 0, 20}); }, "held", 19.0f},
        {"a layer masked", [&] { held->gameObject()->layer = 2; }, "far", 39.0f},
        {"a trigger", [&] { far->isTrigger(true); }, "back", 79.0f},
    };
    for (const Step& s : steps) {
        s.apply();
        RaycastHit hit;
        // Layer 2 is taken out of the mask explicitly, which the "a layer masked" row relies on.
        // The assertion is fatal because later rows build on this one.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::DefaultRaycastLayers & ~(1 << 2), &hit))
            << s.change;
        EXPECT_EQ(NameOf(hit), s.first) << s.change;
        EXPECT_NEAR(hit.distance, s.distance, 1e-3f) << s.change;
    }
}

// The origin lies at the centre of "own", so neither the single cast nor the full list may report
// it, while the box ahead is still found.
TEST_F(RaycastTest, ARayStartingInsideABoxSkipsIt) {
    Box("own", {0, 0, 0}, kCarSize);
    Box("ahead", {0, 0, 20}, kCarSize);
    EXPECT_EQ(FirstAlongZ(), "ahead");
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(NameOf(all[0]), "ahead");
}

TEST_F(RaycastTest, NoStartInsideABoxHitsIt) {
    BoxCollider* own = Box("own", {0, 0, 0}, kCarSize);
    own->transform()->eulerAngles({0, 30, 0});
    // These are points in the box's own space, some close to a face: the car is 4.5 long, so z 2.2
    // is 0.05 short of its end at 2.25.
    const Vector3 starts[] = {{0, 0, 0}, {0, 0, 2.2f}, {0, 0, -2.2f}, {0.95f, 0.7f, 0}, {0, 0.74f, 1.0f}};
    const Vector3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 1}};
    for (Vector3 s : starts) {
        // The box is turned by 30 degrees, so the point has to go through its transform; used as a
        // world position it could fall outside.
        Vector3 origin = own->transform()->TransformPoint(s);
        for (Vector3 d : directions) {
            // Such rays cross a face on their way out. That crossing must not count as a hit,
            // whichever way the ray points.
            EXPECT_FALSE(Physics::Raycast(origin, d)) << s.x << "," << s.y << "," << s.z << " -> " << d.x << d.y << d.z;
            EXPECT_TRUE(Physics::RaycastAll(origin, d).empty());
        }
    }
    // From just outside it is hit again.
    EXPECT_TRUE(Physics::Raycast(own->transform()->TransformPoint({0, 0, 2.3f}), own->transform()->forward() * -1.0f));
}

TEST_F(RaycastTest, RaycastAllListsHitsNearestFirstSoACallerCanSkipItsOwn) {
    // A car's own bumper sits ahead of the ray's origin; the caller skips its own colliders.
    auto* car = Car("car", {0, 0, 0})->gameObject();
    // The bumper spans z 2.25 to 2.75, just beyond the car's own box. The ray starts inside the
    // car's box and so skips it, but does meet the bumper.
    auto* bumper = Box("bumper", {0, 0, 2.5f}, {2, 0.5f, 0.5f});
    bumper->transform()->SetParent(car->transform());
    // Created out of order, so the sorted result has to come from the query.
    Box("c", {0, 0, 40}, {2, 2, 2});
    Box("a", {0, 0, 10}, {2, 2, 2});
    Box("trigger", {0, 0, 15}, {2, 2, 2}, true);
    Box("b", {0, 0, 20}, {2, 2, 2});
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    std::vector<std::string> names;
    for (auto& h : all) names.push_back(NameOf(h));
    EXPECT_EQ(names, (std::vector<std::string>{"bumper", "a", "b", "c"}));
    // Strictly less: the boxes stand at different depths, so equal neighbours would mean a wrong
    // distance.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);

    const RaycastHit* next = nullptr;
    // The bumper has no body of its own and reports the one on its parent car. Comparing bodies
    // thus skips the car's child colliders too, and since the list runs nearest first, the first
    // one left is the closest foreign hit.
    for (auto& h : all)
        if (h.rigidbody != car->GetComponent<Rigidbody>()) {
            next = &h;
            break;
        }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(NameOf(*next), "a");
    EXPECT_NEAR(next->distance, 9.0f, 1e-3f);
    // The bumper is within 5 units, so here it is the mask that has to keep the list empty.
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 5.0f, 1 << 7).empty());
}

TEST_F(RaycastTest, NormalIsTheFaceOfTheTurnedBox) {
    BoxCollider* box = Box("turned", {0, 0, 10}, {2, 2, 2});
    // Turned by 45 degrees, the box points an edge at the ray's side, at z 10 - 1.414 = 8.586. The
    // ray runs at x -0.3 to miss that edge, where two faces meet. The face recedes by 0.3 over
    // that offset, giving a distance of about 8.886.
    box->transform()->eulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-0.3f, 0, 0}, {0, 0, 1}, hit));
    // The face met points back-left in world space.
    ExpectNear(hit.normal, Vector3(-1, 0, -1).normalized(), 2e-3f);
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f) + 0.3f, 2e-3f);
}

TEST_F(RaycastTest, SeesObjectsMovedSinceTheLastStep) {
    BoxCollider* box = Box("moved", {0, 0, 10}, {2, 2, 2});
    // Lets the simulation take in the box at z 10 first, so the casts that follow test a later
    // move and not a new box.
    Step();
    box->transform()->position({0, 0, 30});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 29.0f, 1e-3f);

    // With automatic syncing off, a cast works on the poses already read, so the move to z 50
    // stays unseen until SyncTransforms is called.
    Physics::autoSyncTransforms(false);
    box->transform()->position({0, 0, 50});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 29.0f, 1e-3f);   // still what the world last read
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 49.0f, 1e-3f);
}

TEST_F(RaycastTest, FarAwayTargetsKeepTheirPrecision) {
    Box("far", {0, 0, 5000}, {2, 2, 2});
    // Off the ray, but it stretches the world to z -4000 on the other side. The check on the hit
    // at 4999 allows 0.02, well above the spacing of floats at that size, about 0.0005.
    Box("farther", {3000, 0, -4000}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4999.0f, 2e-2f);
}
}  // namespace

namespace {
// Sorting frees the comparison from the order in which the query finds things. Duplicates are
// kept, so a collider reported twice would fail the test.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (const Collider* c : found) names.push_back(c->gameObject()->name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(RaycastTest, OverlapBoundsFindsWhatMeetsTheRegionByItsExtent) {
    Box("inside", {0, 0, 10}, {2, 2, 2});
    Box("edge", {3, 0, 10}, {2, 2, 2});        // spans x 2..4: touches the region's side
    Box("outside", {6, 0, 10}, {2, 2, 2});
    Box("volume", {0, 0, 12}, {2, 2, 2}, true);
    Box("masked", {0, 0, 14}, {2, 2, 2})->gameObject()->layer = 9;
    // Turned 45°, its extent reaches 1.41 from its centre: into the region, where a box
    // of its size unturned would stay out.
    BoxCollider* turned = Box("turned", {-3.3f, 0, 10}, {2, 2, 2});
    // The corner reaches x -3.3 + 1.41 = -1.89, inside the region's side at -2; unturned, the box
    // would end at -2.3.
    turned->transform()->rotation(Quaternion::Euler(0, 45, 0));
    const Bounds region({0, 0, 10}, {4, 1, 20});   // x -2..2, z 0..20
    // Layer 9 belongs to the default mask, so "masked" is listed here and drops out below.
    // "volume" lies inside the region but is a trigger, and triggers are left out.
    EXPECT_EQ(Names(Physics::OverlapBounds(region)),
              (std::vector<std::string>{"edge", "inside", "masked", "turned"}));
    EXPECT_EQ(Names(Physics::OverlapBounds(region, Physics::DefaultRaycastLayers & ~(1 << 9))),
              (std::vector<std::string>{"edge", "inside", "turned"}));

    // Like the rays, it sees what moved since the last step.
    Step();
    // Past the region's end at z 20, with no step between the move and the query.
    turned->transform()->position({0, 0, 40});
    EXPECT_EQ(Names(Physics::OverlapBounds(region, Physics::DefaultRaycastLayers & ~(1 << 9))),
              (std::vector<std::string>{"edge", "inside"}));
}
}  // namespace
