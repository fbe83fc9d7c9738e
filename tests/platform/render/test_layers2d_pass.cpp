/*
 * Draws 2D layers through the real window and reads pixels back to check position, clipping,
 * texture orientation, blending, batching and order. The fixture puts a camera with a plain black
 * background underneath, so any pixel that is not black came from a layer. Each test registers
 * producers through Draw, captures a frame that runs them, and looks at chosen points. One test
 * also follows the number of textures the renderer keeps on the GPU.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "tests/platform/render/WindowFixture.h"

namespace {
// The 2D layers over a black scene.
class Layers2DWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->clearFlags(CameraClearFlags::SolidColor);
        cam->backgroundColor(Color::black());
    }
    // Layers are registered globally and must go before the base tears down. A producer may refer
    // to a local of the test body, which no longer exists at this point, so no frame may run
    // before the removal.
    void TearDown() override {
        for (int id : layers_) Layers2D::Remove(id);
        WindowTest::TearDown();
    }
    // The id is kept so that TearDown can remove the layer, also when an assertion has ended the
    // test early.
    void Draw(int order, Layers2D::Producer p) { layers_.push_back(Layers2D::Add(order, std::move(p))); }

private:
    std::vector<int> layers_;
};

TEST_F(Layers2DWindowTest, QuadsLandInTopLeftPixelsInsideTheirClip) {
    Draw(0, [](DrawList2D& l) {
        l.AddQuad({10, 20, 60, 40}, {0, 0, 1, 1}, Color::red());
        // Half of this one is clipped away.
        l.AddQuad({100, 20, 100, 40}, {0, 0, 1, 1}, Color::green(), nullptr, {100, 0, 50, 270});
    });
    auto shot = Capture();
    ASSERT_TRUE(shot);
    // The red quad spans x 10 to 70 and y 20 to 60, so (68, 58) is just inside while x = 72 and y
    // = 62 are just outside. The green one would reach x = 200, but its clip ends at 150, which
    // leaves (170, 40) black.
    EXPECT_TRUE(Near(shot->GetPixel(12, 22), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(68, 58), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(72, 22), Color::black()));
    EXPECT_TRUE(Near(shot->GetPixel(12, 62), Color::black()));
    EXPECT_TRUE(Near(shot->GetPixel(120, 40), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(170, 40), Color::black()));
}

TEST_F(Layers2DWindowTest, TexturesKeepTheirTopRowAtTheTopAndBlendStraightAlpha) {
    auto tex = std::make_shared<Texture2D>(2, 2);
    // Point filtering gives each of the four texels a flat 50 by 50 block, so a sample at a
    // block's centre has no neighbour mixed in.
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, Color::red());     // top left
    tex->SetPixel(1, 0, Color::green());   // top right
    tex->SetPixel(0, 1, Color::blue());    // bottom left
    tex->SetPixel(1, 1, Color::white());
    tex->Apply();
    Draw(0, [tex](DrawList2D& l) {
        l.AddQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::white(), tex);
        l.AddQuad({200, 0, 50, 50}, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));   // straight alpha over black
    });
    auto shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(25, 25), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(75, 25), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(25, 75), Color::blue()));
    // White at half alpha over black gives 1 × 0.5 + 0 × 0.5 = 0.5. Squaring the alpha, or adding
    // the colour unweighted, would miss this.
    EXPECT_TRUE(Near(shot->GetPixel(225, 25), Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(Layers2DWindowTest, ClearTrianglesLeaveThePictureAndTheRestOfTheirBatchStillDraws) {
    auto blue = std::make_shared<Texture2D>(2, 2, Color::blue());
    Draw(0, [blue](DrawList2D& l) {
        l.AddQuad({0, 0, 100, 100}, {0, 0, 1, 1}, Color::red());
        // One batch with the quad above: a clear one over everything, then one that shows.
        l.AddQuad({0, 0, 480, 270}, {0, 0, 1, 1}, Color(1, 1, 1, 0));
        l.AddQuad({150, 0, 50, 50}, {0, 0, 1, 1}, Color::green());
        // Clear at three corners only: it fades in towards the fourth.
        Color clear(1, 1, 1, 0);
        Vertex2D fade[4] = {{{300, 100}, {0, 0}, Color::white()}, {{400, 100}, {1, 0}, clear},
                            {{400, 200}, {1, 1}, clear}, {{300, 200}, {0, 1}, clear}};
        l.AddPolygon(fade, 4);
        // A later batch lands where it should after the dropped triangles.
        l.AddQuad({250, 0, 50, 50}, {0, 0, 1, 1}, Color::white(), blue);
    });
    auto shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(50, 50), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(175, 25), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(275, 25), Color::blue()));
    EXPECT_TRUE(Near(shot->GetPixel(450, 250), Color::black()));
    // Two pixels in from the one opaque corner the fade is still nearly white, while the corner
    // diagonally opposite has faded to the background. A polygon dropped because some of its
    // corners are clear would fail here.
    EXPECT_GT(shot->GetPixel(302, 102).r, 0.5f);
    EXPECT_TRUE(Near(shot->GetPixel(398, 198), Color::black()));
}

TEST_F(Layers2DWindowTest, TextureEditsReuploadAndDroppedTexturesAreFreed) {
    auto tex = std::make_shared<Texture2D>(4, 4, Color::red());
    // The texture is captured by reference: a copy in the producer would keep it alive after the
    // reset below. The null test makes the layer draw nothing from then on.
    Draw(0, [&tex](DrawList2D& l) {
        if (tex) l.AddQuad({0, 0, 40, 40}, {0, 0, 1, 1}, Color::white(), tex);
    });
    auto shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(20, 20), Color::red()));
    size_t alive = renderer().gpuTextureCount();

    // Apply marks the pixels as changed, so the next frame uploads them. The count stays the same
    // because the new copy replaces the old one.
    tex->Fill(Color::blue());
    tex->Apply();
    EXPECT_TRUE(Near(Capture()->GetPixel(20, 20), Color::blue()));
    EXPECT_EQ(renderer().gpuTextureCount(), alive);

    tex.reset();
    // One frame is enough to free the copy of a texture nobody holds; the second shows that
    // nothing else is freed after it.
    driver.Step(1);
    EXPECT_EQ(renderer().gpuTextureCount(), alive - 1);
    driver.Step(1);
    EXPECT_EQ(renderer().gpuTextureCount(), alive - 1);
}

TEST_F(Layers2DWindowTest, LayersDrawInAscendingOrder) {
    // The upper layer is registered first, so drawing in order of registration would leave red on
    // top and fail.
    Draw(5, [](DrawList2D& l) { l.AddQuad({0, 0, 50, 50}, {0, 0, 1, 1}, Color::blue()); });
    Draw(-5, [](DrawList2D& l) { l.AddQuad({0, 0, 50, 50}, {0, 0, 1, 1}, Color::red()); });
    auto shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(25, 25), Color::blue()));
}
}  // namespace
