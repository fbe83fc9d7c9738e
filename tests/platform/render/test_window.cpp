/*
 * Renders whole frames in the real window and judges them by their pixels. The sandbox tests
 * measure a full picture statistically, since its exact content depends on the scene, while the
 * camera tests build tiny scenes whose colours can be worked out exactly. Both kinds change the
 * engine's state, call Capture to run a frame, and read the result. The window and the render
 * settings are shared, so a test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrectionCurves.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "scenes/sandbox/SandboxScene.h"
#include "tests/platform/render/WindowFixture.h"

namespace {
struct Stats {
    size_t distinct = 0;       // colours at 4 bits a channel
    double largestShare = 0;   // of the most common of them
    double roadGrey = 0;       // share of mid greys (asphalt)
    double carRed = 0;
    double greyscale = 0;      // share with r = g = b (within 2/255)
};

// Walks the RGBA bytes four at a time and sorts each pixel into counters, then divides by the
// pixel count to turn them into shares from 0 to 1.
Stats Measure(const Texture2D& img) {
    std::map<int, size_t> counts;
    Stats s;
    size_t n = static_cast<size_t>(img.width()) * static_cast<size_t>(img.height());
    const auto& px = img.rgba();
    for (size_t i = 0; i < px.size(); i += 4) {
        int r = px[i], g = px[i + 1], b = px[i + 2];
        // The top four bits of each channel are packed into one key, so (255, 128, 0) becomes
        // 0xF80. Near-equal shades fall together, and slight shading noise does not inflate the
        // number of colours.
        ++counts[(r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)];
        bool grey = std::abs(r - g) <= 2 && std::abs(g - b) <= 2;
        s.greyscale += grey ? 1 : 0;
        // Asphalt counts as r from 61 to 129 with the channels close together; blue may stray a
        // little further, by up to 11.
        s.roadGrey += std::abs(r - g) < 10 && std::abs(g - b) < 12 && r > 60 && r < 130 ? 1 : 0;
        s.carRed += r > 120 && g < 60 && b < 60 ? 1 : 0;
    }
    s.distinct = counts.size();
    for (auto& [c, k] : counts) s.largestShare = std::max(s.largestShare, static_cast<double>(k) / static_cast<double>(n));
    s.roadGrey /= static_cast<double>(n);
    s.carRed /= static_cast<double>(n);
    s.greyscale /= static_cast<double>(n);
    return s;
}

class SandboxWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterSandboxScene();
        SceneManager::LoadSceneNow(kSandboxScene);
        // A few frames run first, so the captures show a scene that is already under way.
        driver.Step(4);
    }
};

TEST_F(SandboxWindowTest, RendersRoadCarAndSky) {
    auto shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), kWidth);
    EXPECT_EQ(shot->height(), kHeight);
    Stats s = Measure(*shot);
    // An empty or single-coloured frame fails here: at least 12 coarse colours are needed, and no
    // one of them may cover 60% of the picture.
    EXPECT_GE(s.distinct, 12u);
    EXPECT_LT(s.largestShare, 0.6);
    EXPECT_GT(s.roadGrey, 0.10) << "no asphalt";
    EXPECT_GT(s.carRed, 0.01) << "no car";
    // The sky (the camera's background, which is also the fog colour) fills the top row.
    Color sky = Camera::main()->backgroundColor();
    EXPECT_TRUE(Near(shot->GetPixel(kWidth / 2, 0), sky));
    EXPECT_TRUE(Near(shot->GetPixel(5, 2), sky));
    // Near the bottom the picture must differ from the sky, or the checks above would also pass on
    // a frame that was just cleared.
    EXPECT_FALSE(Near(shot->GetPixel(kWidth / 2, kHeight - 3), sky));
}

TEST_F(SandboxWindowTest, ColorCorrectionGreysTheViewWhileEnabled) {
    auto* grade = Camera::main()->gameObject()->AddComponent<ColorCorrectionCurves>();
    grade->saturation(0);
    auto grey = Capture();
    ASSERT_TRUE(grey);
    // The small allowance is for stray pixels; equal channels may already differ by 2 of 255 from
    // rounding.
    EXPECT_GT(Measure(*grey).greyscale, 0.999);
    // A grey pixel cannot have red above 120 and green below 60 together, so the share is exactly
    // 0.
    EXPECT_EQ(Measure(*grey).carRed, 0.0);

    grade->saturation(0.5f);
    Stats half = Measure(*Capture());
    EXPECT_LT(half.greyscale, 0.9);

    // Disabling the component is enough to bring the colours back; it need not be removed.
    grade->enabled(false);
    Stats normal = Measure(*Capture());
    EXPECT_GT(normal.carRed, 0.01);
}

TEST_F(SandboxWindowTest, ResizingTheWindowResizesScreenAndTheFrame) {
    window().SetSize(320, 200);
    // The new size arrives as a window event some time after the call, so the test handles events
    // until Screen reports it and captures after that.
    EXPECT_TRUE(PumpUntil([] { return Screen::width() == 320 && Screen::height() == 200; }));
    auto small = Capture();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 320);
    EXPECT_EQ(small->height(), 200);
    EXPECT_NEAR(Camera::main()->aspect(), 320.0f / 200.0f, 1e-4f);

    // The same window serves the whole test binary, so it gets its usual size back, and the wait
    // makes sure that the change has arrived before the next test.
    window().SetSize(kWidth, kHeight);
    EXPECT_TRUE(PumpUntil([] { return Screen::width() == kWidth && Screen::height() == kHeight; }));
}

class CameraWindowTest : public WindowTest {
protected:
    Camera* MakeCamera(const std::string& name, Color background) {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->clearFlags(CameraClearFlags::SolidColor);
        cam->backgroundColor(background);
        return cam;
    }
    // Emissive boxes read as their colour whatever the light.
    GameObject* MakeBox(Vector3 position, Color c, bool emissive = true) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->position(position);
        go->AddComponent<MeshFilter>(Mesh::Box());
        auto* r = go->AddComponent<MeshRenderer>(Material::Create(c));
        // Each box gets a material of its own from Create, so its emission does not spill over to
        // other boxes.
        if (emissive) r->material()->SetColor("_EmissionColor", c);
        return go;
    }
};

TEST_F(CameraWindowTest, ViewportsSplitTheWindowInDepthOrder) {
    // The camera with the higher depth is made first, so drawing in order of creation would cover
    // the blue half with red.
    Camera* right = MakeCamera("right", Color::blue());
    right->rect({0.5f, 0, 0.5f, 1});
    right->depth(1);
    Camera* full = MakeCamera("full", Color::red());
    full->depth(0);
    auto shot = Capture();
    ASSERT_TRUE(shot);
    // The right camera clears just its own half: red survives at x = 10 although blue was drawn
    // later.
    EXPECT_TRUE(Near(shot->GetPixel(10, 10), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(kWidth - 10, kHeight - 10), Color::blue()));

    full->depth(2);   // now drawn last, over everything
    shot = Capture();
    EXPECT_TRUE(Near(shot->GetPixel(kWidth - 10, kHeight - 10), Color::red()));
}

TEST_F(CameraWindowTest, SkyboxCamerasShowTheScenesSkyAndSolidOnesTheirBackground) {
    Camera* sky = MakeCamera("sky", Color::red());
    // A skybox camera takes the sky from the render settings and falls back to its own background
    // while none is set. The two cameras share the window half and half, so one capture shows both
    // behaviours.
    sky->clearFlags(CameraClearFlags::Skybox);
    sky->rect({0, 0, 0.5f, 1});
    MakeCamera("solid", Color::blue())->rect({0.5f, 0, 0.5f, 1});
    auto shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(10, 10), Color::red())) << "no sky set: the background colour";

    RenderSettings::skyColor(Color::green());
    shot = Capture();
    EXPECT_TRUE(Near(shot->GetPixel(10, 10), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(kWidth - 10, 10), Color::blue()));
    RenderSettings::Reset();
}

TEST_F(CameraWindowTest, BoxInFrontIsDrawnAndCulledByLayer) {
    Camera* cam = MakeCamera("cam", Color::black());
    // Lit from behind the camera: the face towards the camera is bright, the far one dark,
    // so seeing the far face means the wrong faces were culled.
    GameObject::Create("Sun")->AddComponent<Light>();
    GameObject* box = MakeBox({0, 0, 5}, Color(0.5f, 0.5f, 0.5f), false);
    auto shot = Capture();
    ASSERT_TRUE(shot);
    Color centre = shot->GetPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 0.45f) << "front face culled or box missing";
    // The lit face gets ambient plus the full light times its albedo: with an ambient of 0.2 that
    // would be 0.5 × (0.2 + 1) = 0.6.
    EXPECT_NEAR(centre.r, 0.5f * (RenderSettings::ambientLight().r + 1.0f), 0.03f);
    EXPECT_TRUE(Near(shot->GetPixel(2, 2), Color::black()));

    box->layer = 3;
    // Layer n is bit n of the mask, so clearing bit 3 hides the box and leaves the other layers
    // visible.
    cam->cullingMask(~(1 << 3));
    shot = Capture();
    EXPECT_TRUE(Near(shot->GetPixel(kWidth / 2, kHeight / 2), Color::black()));
    // Culling skips the drawing but does not throw the mesh off the GPU.
    EXPECT_GT(renderer().gpuMeshCount(), 0u);
}

// Fog by distance, for plain and textured materials alike (they shade apart).
TEST_F(CameraWindowTest, FogBlendsTowardsItsColourByDistance) {
    // The object's share is (end - distance) / (end - start), kept between 0 and 1. For 10 to 30
    // at distance 25 that is 5 / 20, a quarter red and three quarters blue. With start equal to
    // end there is no range to divide by, so the shader must treat it as a step.
    struct Case {
        float start, end, distance;
        Color expected;
    };
    const Color red = Color::red(), blue = Color::blue();
    const Case cases[] = {
        {10, 30, 5, red},
        {10, 30, 20, Color(0.5f, 0, 0.5f)},
        {10, 30, 25, Color(0.25f, 0, 0.75f)},
        {10, 30, 40, blue},
        {20, 20, 15, red},    // start and end together: a hard edge
        {20, 20, 25, blue},
    };
    MakeCamera("cam", Color::black());
    GameObject* box = MakeBox({0, 0, 0}, Color::black(), false);
    auto material = box->GetComponent<MeshRenderer>()->material();
    material->SetColor("_EmissionColor", red);   // black albedo: only the emission shows
    RenderSettings::fog(true);
    RenderSettings::fogColor(blue);
    for (bool textured : {false, true}) {
        material->mainTexture(textured ? std::make_shared<Texture2D>(2, 2, Color::white()) : nullptr);
        for (const Case& c : cases) {
            RenderSettings::fogStart(c.start);
            RenderSettings::fogEnd(c.end);
            // The unit box reaches half a unit towards the camera, so its centre goes to 20.5 for
            // a visible face at distance 20.
            box->transform()->position({0, 0, c.distance + 0.5f});   // the near face at the distance
            auto shot = Capture();
            ASSERT_TRUE(shot);
            Color got = shot->GetPixel(kWidth / 2, kHeight / 2);
            EXPECT_TRUE(Near(got, c.expected)) << "fog " << c.start << "-" << c.end << " at " << c.distance
                                               << (textured ? " textured" : " plain") << ": " << got.r << ", " << got.b;
        }
    }
    RenderSettings::Reset();
}

TEST_F(CameraWindowTest, MirrorCameraRendersIntoItsTextureTheRightWayUp) {
    MakeCamera("main", Color::black());
    auto rt = std::make_shared<RenderTexture>(64, 64);
    Camera* mirror = MakeCamera("mirror", Color::green());
    mirror->targetTexture(rt);
    mirror->transform()->position({0, 0, -100});
    // The near face is 4.5 away, where half the 60° view is 2.6 high. The box spans y 0.2 to 1.2,
    // about rows 27 to 46 of the 100 pixel quad, so row 38 hits it. An upside-down texture would
    // put it below the middle. The main camera at the origin has it behind its back.
    MakeBox({0, 0.7f, -95}, Color::red());   // in the upper part of the mirror's view
    // The producer holds the render texture by value, so while the layer exists the texture cannot
    // be freed.
    int layer = Layers2D::Add(0, [rt](DrawList2D& list) {
        list.AddQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::white(), rt->texture());
    });
    auto shot = Capture();
    // The layer goes before the assertion, so a failed capture does not leave it behind for later
    // tests.
    Layers2D::Remove(layer);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(50, 90), Color::green()));   // lower part: background
    EXPECT_TRUE(Near(shot->GetPixel(50, 38), Color::red(), 0.1f));   // upper part: the box
    EXPECT_TRUE(Near(shot->GetPixel(200, 50), Color::black()));   // the main camera elsewhere
    EXPECT_EQ(renderer().gpuTargetCount(), 1u);

    // The camera and this test are the owners left. Once both let go, the renderer has to drop its
    // target within two frames.
    mirror->targetTexture(nullptr);
    rt.reset();
    driver.Step(2);
    EXPECT_EQ(renderer().gpuTargetCount(), 0u);
}
}  // namespace
