/*
 * Passes a label's string, style and rectangle to TextGenerator, both to measure the text and to
 * build its mesh. Measuring and drawing share settings(), so they work from the same values.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

Text::Text() { color({0.196f, 0.196f, 0.196f, 1.0f}); }

std::shared_ptr<Font> Text::font() const { return font_ ? font_ : Font::Default(fontStyle_); }

TextGenerationSettings Text::settings() const {
    TextGenerationSettings s;
    s.font = font();
    s.fontSize = static_cast<float>(fontSize_);
    s.alignment = alignment_;
    s.horizontalOverflow = horizontal_;
    s.verticalOverflow = vertical_;
    s.lineSpacing = lineSpacing_;
    Canvas* c = canvas();
    // Without a canvas, one unit counts as one pixel.
    s.pixelsPerUnit = c ? c->scaleFactor() : 1.0f;
    return s;
}

float Text::preferredWidth() const { return TextGenerator::PreferredWidth(text_, settings()); }
float Text::preferredHeight() const {
    // When wrapping, the height depends on the rectangle's current width, so set the width before
    // asking.
    return TextGenerator::PreferredHeight(text_, settings(), rectTransform()->rect().width);
}

void Text::Layout(TextGenerator& generator) const { generator.Populate(text_, settings(), rectTransform()->rect()); }

void Text::PopulateMesh(UiMesh& mesh) {
    TextGenerator generator;
    Layout(generator);
    generator.AppendTo(mesh, color());
}
