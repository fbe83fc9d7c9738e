#pragma once
// A label. Without a font of its own it uses DejaVu Sans, or DejaVu Sans Bold for the
// Bold style (a font set explicitly is used as it is, whatever the style).
#include <memory>
#include <string>

#include "platform/ui/FontStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextGenerator.h"

class Font;

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }
    // The font in use.
    std::shared_ptr<Font> font() const;
    void font(std::shared_ptr<Font> f) { font_ = std::move(f); }
    int fontSize() const { return fontSize_; }
    void fontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void alignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
    void horizontalOverflow(HorizontalWrapMode m) { horizontal_ = m; }
    VerticalWrapMode verticalOverflow() const { return vertical_; }
    void verticalOverflow(VerticalWrapMode m) { vertical_ = m; }
    float lineSpacing() const { return lineSpacing_; }
    void lineSpacing(float s) { lineSpacing_ = s; }

    // The size the text asks for: its widest line, and its height wrapped at the
    // rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;
    // Lays the text out in its rectangle as it is drawn.
    void Layout(TextGenerator& generator) const;
    TextGenerationSettings settings() const;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
};
