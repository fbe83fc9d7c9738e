/*
 * Follows text from bytes to vertices: UTF-8 decoding first, then wrapping, truncation, alignment
 * and measuring in TextGenerator, and last the Text component on a canvas. The layout tests share
 * one settings object and one generator. Each Populate call replaces the generator's earlier lines
 * and quads, so a test can change a setting and lay the text out again. Expected line positions
 * are worked out from the font's own metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/DrawList2D.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/Utf8.h"
#include "tests/platform/ui/UiTest.h"

namespace {
TEST(Utf8, DecodesEveryLengthAndReplacesBadBytes) {
    // One character of each length from one to four bytes. For the second, C3 A9 gives (0x03 << 6)
    // | 0x29 = 0xE9.
    EXPECT_EQ(Utf8::Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F600}));
    // FF can never begin a sequence. Decoding resumes at the very next byte, so the "z" survives.
    EXPECT_EQ(Utf8::Decode("\xFFz"), (std::vector<char32_t>{0xFFFD, U'z'}));
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));   // overlong '/'
    EXPECT_EQ(Utf8::Decode("\xE2\x82"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));   // cut short
    // The bytes would combine to D800, which is not a valid character. Each rejected byte gives
    // its own replacement, hence three.
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD}));   // a surrogate
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.font = Font::Default();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // font without checking it.
        ASSERT_NE(settings.font, nullptr) << "DejaVu Sans is not installed";
        settings.fontSize = 20;
    }
    struct Box {
        // The limits start inside out, so the first quad sets all four. With no quads the box
        // stays that way.
        float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
    };
    Box Bounds() const {
        Box b;
        for (const auto& q : gen.quads()) {
            b.xMin = std::min(b.xMin, q.rect.xMin());
            b.yMin = std::min(b.yMin, q.rect.yMin());
            b.xMax = std::max(b.xMax, q.rect.xMax());
            b.yMax = std::max(b.yMax, q.rect.yMax());
        }
        return b;
    }
    TextGenerationSettings settings;
    TextGenerator gen;
};

TEST_F(TextLayoutTest, OneQuadPerVisibleGlyphFromTheSizesAtlas) {
    gen.Populate("Hi there", settings, {0, 0, 500, 100});
    ASSERT_EQ(gen.quads().size(), 7u);   // the space draws nothing
    const GlyphQuad& h = gen.quads()[0];
    ASSERT_NE(h.texture, nullptr);
    // The glyph's texels carry coverage.
    int covered = 0;
    // The uv rectangle is a fraction of the atlas, so multiplying by the texture's size gives
    // texels. Each comparison adds 1 for a texel more than half covered.
    for (int y = 0; y < static_cast<int>(h.uv.height * h.texture->height()); ++y)
        for (int x = 0; x < static_cast<int>(h.uv.width * h.texture->width()); ++x)
            covered += h.texture->GetPixel(static_cast<int>(h.uv.x * h.texture->width()) + x,
                                           static_cast<int>(h.uv.y * h.texture->height()) + y).a > 0.5f;
    EXPECT_GT(covered, 20);
    // Every glyph of one size shares one atlas; another size has its own.
    for (const auto& q : gen.quads()) EXPECT_EQ(q.texture, h.texture);
    TextGenerator big;
    settings.fontSize = 40;
    big.Populate("H", settings, {0, 0, 500, 100});
    ASSERT_EQ(big.quads().size(), 1u);
    EXPECT_NE(big.quads()[0].texture, h.texture);
    EXPECT_NEAR(big.quads()[0].rect.height, h.rect.height * 2, 1.5f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheWidthUnlessItOverflows) {
    const Rect r{0, 0, 120, 200};
    gen.Populate("the quick brown fox jumps", settings, r);
    EXPECT_GE(gen.lineCount(), 3);
    for (const auto& line : gen.lines()) EXPECT_LE(line.width, r.width);
    EXPECT_LE(Bounds().xMax, r.xMax() + 1);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    gen.Populate("the quick brown fox jumps", settings, r);
    EXPECT_EQ(gen.lineCount(), 1);
    EXPECT_GT(Bounds().xMax, r.xMax());
    // Overflow is still set here, so only the newlines break lines. The empty third line counts
    // too.
    gen.Populate("one\ntwo\n\nfour", settings, r);
    EXPECT_EQ(gen.lineCount(), 4);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenLetters) {
    gen.Populate("Supercalifragilistic", settings, {0, 0, 60, 500});
    EXPECT_GE(gen.lineCount(), 3);
    // The word has 20 letters, so breaking it neither loses one nor adds a hyphen.
    EXPECT_EQ(gen.quads().size(), 20u);
}

TEST_F(TextLayoutTest, TruncateDropsTheLinesThatDoNotFit) {
    float lineHeight = settings.font->LineHeight(20);
    // Two lines fit into 2.5 line heights, and the third would need 3.
    gen.Populate("a\nb\nc", settings, {0, 0, 100, lineHeight * 2.5f});
    EXPECT_EQ(gen.lineCount(), 2);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    gen.Populate("a\nb\nc", settings, {0, 0, 100, lineHeight * 2.5f});
    EXPECT_EQ(gen.lineCount(), 3);
}

struct AlignCase {
    TextAnchor anchor;
    int column, row;   // 0 left/top, 1 centre, 2 right/bottom
};

// Joins the layout fixture with a parameter, so the body runs once per anchor with fresh settings.
class AlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PlacesTheTextInTheRectangle) {
    const Rect r{-100, -50, 200, 100};
    settings.alignment = GetParam().anchor;
    gen.Populate("Mm", settings, r);
    Box b = Bounds();
    const float slack = 4;   // glyph bearings and the font's line gap
    switch (GetParam().column) {
        case 0: EXPECT_NEAR(b.xMin, r.xMin(), slack); break;
        case 1: EXPECT_NEAR((b.xMin + b.xMax) * 0.5f, r.center().x, slack); break;
        case 2: EXPECT_NEAR(b.xMax, r.xMax(), slack); break;
    }
    float ascent = settings.font->Ascent(20), descent = settings.font->Descent(20);
    // A baseline is the top of the line less the ascent. In this rectangle, y from -50 to 50, that
    // top is 50 for upper, half a line height for middle and -50 plus a line height for lower.
    switch (GetParam().row) {
        case 0: EXPECT_NEAR(gen.lines()[0].baseline, r.yMax() - ascent, 1e-3f); break;
        case 1: EXPECT_NEAR(gen.lines()[0].baseline, r.center().y + settings.font->LineHeight(20) / 2 - ascent, 1e-3f); break;
        case 2: EXPECT_NEAR(gen.lines()[0].baseline, r.yMin() + settings.font->LineHeight(20) - ascent, 1e-3f); break;
    }
    EXPECT_GE(b.yMin, r.yMin() - descent);
    EXPECT_LE(b.yMax, r.yMax());
}

// The nine anchors cover each pairing of column and row once.
INSTANTIATE_TEST_SUITE_P(Anchors, AlignmentTest,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, 1, 0},
                                           AlignCase{TextAnchor::UpperRight, 2, 0}, AlignCase{TextAnchor::MiddleLeft, 0, 1},
                                           AlignCase{TextAnchor::MiddleCenter, 1, 1}, AlignCase{TextAnchor::MiddleRight, 2, 1},
                                           AlignCase{TextAnchor::LowerLeft, 0, 2}, AlignCase{TextAnchor::LowerCenter, 1, 2},
                                           AlignCase{TextAnchor::LowerRight, 2, 2}));

TEST_F(TextLayoutTest, CharactersTheFontLacksShowAsBoxesAndCjkWrapsAnywhere) {
    // The test depends on this gap in the font; with the glyph present there would be no box to
    // look at.
    ASSERT_FALSE(settings.font->HasGlyph(U'日'));
    gen.Populate("日本語の", settings, {0, 0, 500, 100});
    ASSERT_EQ(gen.quads().size(), 4u);
    for (const auto& q : gen.quads()) EXPECT_EQ(q.uv, gen.quads()[0].uv);   // the same box
    // The distance between two neighbouring boxes is the advance of one character.
    float one = gen.quads()[1].rect.x - gen.quads()[0].rect.x;
    // Room for 3.5 characters holds three, so eight of them split 3 + 3 + 2 without any space to
    // break at.
    gen.Populate("日本語の日本語の", settings, {0, 0, one * 3.5f, 500});
    EXPECT_EQ(gen.lineCount(), 3);
    gen.Populate("ok \xFF", settings, {0, 0, 500, 100});   // broken bytes are a box too
    EXPECT_EQ(gen.quads().size(), 3u);
}

TEST_F(TextLayoutTest, PreferredSizesMeasureTheText) {
    // The width of several lines is that of the widest one.
    float w = TextGenerator::PreferredWidth("wide line\nshort", settings);
    EXPECT_NEAR(w, TextGenerator::PreferredWidth("wide line", settings), 1e-3f);
    EXPECT_GT(w, TextGenerator::PreferredWidth("short", settings));
    float lh = settings.font->LineHeight(20);
    EXPECT_NEAR(TextGenerator::PreferredHeight("wide line\nshort", settings, 1000), 2 * lh, 1e-3f);
    // At 60% of its own width the text has to break at its space, which gives two lines.
    EXPECT_NEAR(TextGenerator::PreferredHeight("wide line", settings, w * 0.6f), 2 * lh, 1e-3f);
}

class TextComponentTest : public UiTest {};

TEST_F(TextComponentTest, BoldUsesTheBoldFace) {
    Canvas* canvas = MakeCanvas();
    Text* t = DefaultControls::CreateText("t", canvas->transform(), "W", {100, 40}, 20);
    // Kept before the style changes, because font() returns a different face afterwards.
    auto regular = t->font();
    t->fontStyle(FontStyle::Bold);
    ASSERT_NE(t->font(), nullptr);
    EXPECT_NE(t->font(), regular);
    EXPECT_GT(t->preferredWidth(), regular->Advance(U'W', 20));
}

TEST_F(TextComponentTest, GlyphsAreRasterisedAtTheCanvasScale) {
    Canvas* canvas = DefaultControls::CreateCanvas("c", {427, 240}, 0.0f);   // two pixels per unit
    Text* t = DefaultControls::CreateText("t", canvas->transform(), "H", {100, 40}, 20);
    t->color(Color::black());
    DrawList2D& list = Layers2D::Build();
    // One command with four vertices is a single glyph quad, which the checks below rely on.
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_EQ(list.vertices.size(), 4u);
    // On the screen the glyph is as tall as a 40 px one, drawn from a 40 px atlas.
    TextGenerationSettings at40;
    at40.font = t->font();
    at40.fontSize = 40;
    TextGenerator ref;
    ref.Populate("H", at40, {0, 0, 200, 80});
    // Glyphs of one font and size share an atlas, so the same texture means that the component
    // asked for 40 px glyphs.
    EXPECT_EQ(list.commands[0].texture, ref.quads()[0].texture);
    // Vertices 0 and 2 are opposite corners, so the difference in y is the height on the screen.
    EXPECT_NEAR(list.vertices[0].position.y - list.vertices[2].position.y, ref.quads()[0].rect.height, 1e-3f);
    EXPECT_EQ(list.vertices[0].color, Color::black());
}
}  // namespace
