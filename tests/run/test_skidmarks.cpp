// Skid marks: strips of sections laid by the skidding wheels, and the skid sound.
#include "platform/audio/AudioClip.h"
#include "run/car/Skidmarks.h"
#include "tests/run/RunFixture.h"

// Marks are laid as sections in a ring of kMaxSections, each linked to the one before it in its
// strip, and a step turns the linked sections into quads of one mesh. The first tests call
// AddSkidMark directly and compare ring, mesh and sound; the last two let a driven car skid
// through its wheels. MakeRenderer has to run before SpawnCar, so that the wheels find the
// renderer.
class SkidMarks : public RunTest {
protected:
    Skidmarks* MakeRenderer() {
        GameObject* go = GameObject::Create("Skidmarks");
        // The source is added before Skidmarks so that it is already on the object when that
        // component looks for its sound. The clip lasts one second and loops, so it stays audible
        // for as long as the skid does.
        auto* source = go->AddComponent<AudioSource>();
        source->loop(true);
        source->clip(std::make_shared<AudioClip>("skid", 1, 8000, std::vector<float>(8000, 0.1f)));
        return go->AddComponent<Skidmarks>();
    }
};

TEST_F(SkidMarks, SectionsContinueTheirStripAndStartTheSound) {
    Skidmarks* marks = MakeRenderer();
    EXPECT_FALSE(marks->audio->isPlaying());
    // An index of -1 starts a new strip; passing the returned index to the next call continues it.
    int32_t a = marks->AddSkidMark(Vector3(0, 0, 0), Vector3::up(), 1, -1);
    EXPECT_TRUE(marks->audio->isPlaying());
    int32_t b = marks->AddSkidMark(Vector3(0, 0, 1), Vector3::up(), 1, a);
    EXPECT_NE(a, b);
    EXPECT_FALSE(marks->section(a).hasQuad);   // a strip's first section has nothing behind it
    EXPECT_TRUE(marks->section(b).hasQuad);
    EXPECT_EQ(marks->section(b).lastIndex, a);
    // Too close to the last section: nothing new.
    EXPECT_EQ(marks->AddSkidMark(Vector3(0, 0, 1.05f), Vector3::up(), 1, b), b);
    Steps(1);
    // Two sections make a single quad, hence four vertices.
    EXPECT_EQ(marks->mesh()->vertexCount(), 4u);
}

TEST_F(SkidMarks, RingOverwritesTheOldestSections) {
    Skidmarks* marks = MakeRenderer();
    int32_t last = -1;
    for (int i = 0; i < Skidmarks::kMaxSections + 10; ++i)
        last = marks->AddSkidMark(Vector3(0, 0, static_cast<float>(i)), Vector3::up(), 1, last);
    // With kMaxSections + 10 marks the ring wraps, and the last one lands at index (kMaxSections +
    // 9) % kMaxSections = 9.
    EXPECT_EQ(last, 9);
    EXPECT_EQ(marks->sectionCount(), Skidmarks::kMaxSections);
    Steps(1);
    // The one section without a quad was the first, at index 0, and it has been overwritten, so
    // every slot now adds four vertices.
    EXPECT_EQ(marks->mesh()->vertexCount(), static_cast<size_t>(Skidmarks::kMaxSections) * 4u);
}

// Strips of uneven lengths wrap the ring so that new strips start over old quads and
// quads land where strips started: the mesh must still hold every section's quad in ring order.
TEST_F(SkidMarks, MeshFollowsTheRingAsStripsOverwriteEachOther) {
    Skidmarks* marks = MakeRenderer();
    float z = 0;
    // z grows by one with each mark, so the loop goes round the ring about three times. Strip
    // lengths run 1, 8, 2, 9 and so on up to 13, so starts and quads keep landing on different
    // slots.
    for (int strip = 0; z < 3.0f * Skidmarks::kMaxSections; ++strip) {
        int32_t last = -1;
        const float x = static_cast<float>(strip % 5);
        for (int i = 0, length = 1 + (strip * 7) % 13; i < length; ++i, z += 1)
            last = marks->AddSkidMark(Vector3(x, 0, z), Vector3::up(), 1, last);
        // Stepping only after every third strip makes a mesh update take in the changes of several
        // strips at once.
        if (strip % 3 == 0) Steps(1);
    }
    Steps(1);
    std::vector<Vector3> expected;
    // Strip starts add nothing, so the vertices are packed: a slot that changes between start and
    // quad shifts all the quads after it.
    for (int32_t i = 0; i < marks->sectionCount(); ++i)
        if (marks->section(i).hasQuad)
            expected.insert(expected.end(), std::begin(marks->section(i).quad), std::end(marks->section(i).quad));
    const Mesh& mesh = *marks->mesh();
    ASSERT_EQ(mesh.vertexCount(), expected.size());
    ASSERT_EQ(mesh.normals().size(), expected.size());
    ASSERT_EQ(mesh.triangles().size(), expected.size() / 4 * 6);
    for (size_t v = 0; v < expected.size(); ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(mesh.vertices()[v], expected[v]);
    }
    for (size_t q = 0; q < expected.size() / 4; ++q) {
        const auto base = static_cast<uint32_t>(4 * q);
        const std::vector<uint32_t> quad(mesh.triangles().begin() + static_cast<std::ptrdiff_t>(6 * q),
                                         mesh.triangles().begin() + static_cast<std::ptrdiff_t>(6 * q + 6));
        // The two triangles share the edge from base + 1 to base + 2; for the second quad they are
        // 4, 6, 5 and 5, 6, 7.
        EXPECT_EQ(quad, (std::vector<uint32_t>{base, base + 2, base + 1, base + 1, base + 2, base + 3}));
    }
}

TEST_F(SkidMarks, BrakingAboveTheSkidSpeedLaysMarksUntilReleased) {
    Skidmarks* marks = MakeRenderer();
    LineCarControl* car = SpawnCar();
    ASSERT_EQ(car->leftSkid->skidmarks.get(), marks);
    car->speed = 40.0f;
    input->brake = 1;
    car->OnBrakeSkid(true);
    EXPECT_TRUE(car->rearLight->activeSelf());
    Steps(5);
    EXPECT_GE(car->leftSkid->lastSkidmark, 0);
    EXPECT_GE(car->rightSkid->lastSkidmark, 0);
    EXPECT_TRUE(marks->audio->isPlaying());
    input->brake = 0;
    car->OnBrakeSkid(false);
    Steps(1);
    // -1 ends the strip, so the next skid starts a new one and is not joined to this one across
    // the gap.
    EXPECT_EQ(car->leftSkid->lastSkidmark, -1);
    EXPECT_FALSE(marks->audio->isPlaying());
    EXPECT_FALSE(car->rearLight->activeSelf());
}

TEST_F(SkidMarks, HardSteeringSkidsTheOuterWheelOnly) {
    MakeRenderer();
    LineCarControl* car = SpawnCar();
    struct Case {
        float steer;
        bool left, right;
    };
    // Full positive steering skids the right wheel, -0.8 the left one and 0.5 neither, so the
    // limit lies above 0.5 and no higher than 0.8.
    for (Case c : {Case{1.0f, false, true}, Case{-0.8f, true, false}, Case{0.5f, false, false}}) {
        SCOPED_TRACE(c.steer);
        // The speed is set again for each case, so what the previous step did to it cannot decide
        // the result.
        car->speed = 40.0f;
        input->steer = c.steer;
        input->throttle = 0.5f;
        Steps(1);
        EXPECT_EQ(car->leftSkid->skiding, c.left);
        EXPECT_EQ(car->rightSkid->skiding, c.right);
    }
}
