/*
 * Wraps stb_truetype: a font file's bytes become a parsed font that answers metric questions in
 * the caller's units and rasterises glyphs on demand. Load() reads a file and hands over to
 * FromBytes(), which returns null when the data cannot be parsed. The metric methods scale font
 * units by the requested em size, while Raster() works in whole pixels and keeps one FontAtlas per
 * pixel size, drawing a glyph only when that atlas does not hold it.
 */
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontAtlas.h"

namespace {
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

struct Font::Impl {
    // stb_truetype keeps a pointer into this buffer rather than a copy, so it must stay unchanged
    // for as long as info is used.
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;   // font units
    float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, const std::string& name) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    if (impl->bytes.empty()) return nullptr;
    int offset = stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) return nullptr;
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    std::shared_ptr<Font> font(new Font(std::move(impl)));
    font->name = name;
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto slash = path.find_last_of('/');
    return FromBytes(std::move(bytes), slash == std::string::npos ? path : path.substr(slash + 1));
}

// The regular font is loaded on the first call even when bold is asked for, because it stands in
// for a missing bold. A failed load is kept as null and not tried again.
std::shared_ptr<Font> Font::Default(FontStyle style) {
    auto load = [](const char* path) {
        auto f = Load(path);
        if (!f) Debug::LogError(std::string("UI font missing: ") + path + " (text will not show)");
        return f;
    };
    static std::shared_ptr<Font> regular = load(kRegularPath);
    if (style == FontStyle::Normal) return regular;
    static std::shared_ptr<Font> bold = load(kBoldPath);
    return bold ? bold : regular;
}

int Font::GlyphIndex(char32_t c) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c)); }

bool Font::HasGlyph(char32_t c) const { return GlyphIndex(c) != 0; }

float Font::Ascent(float size) const { return impl_->ascent * impl_->Scale(size); }
// Fonts normally store the descent as a negative number; the sign is turned here.
float Font::Descent(float size) const { return -impl_->descent * impl_->Scale(size); }
// Subtracting the negative descent adds it: 1900, -500 and a gap of 0 make 2400 font units.
float Font::LineHeight(float size) const {
    return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(size);
}

float Font::Advance(char32_t c, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, GlyphIndex(c), &advance, &bearing);
    return advance * impl_->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, GlyphIndex(left), GlyphIndex(right)) * impl_->Scale(size);
}

Font::RasterGlyph Font::Raster(char32_t c, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto& atlas = atlases_[pixelSize];
    if (!atlas) atlas = std::make_unique<FontAtlas>(pixelSize);
    int index = GlyphIndex(c);
    FontAtlas::Glyph g;
    if (const FontAtlas::Glyph* found = atlas->Find(index)) {
        g = *found;
    } else {
        float scale = impl_->Scale(static_cast<float>(pixelSize));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        // Blanks such as the space have an empty box; they get no bitmap but are still added, so
        // the next lookup finds them.
        std::vector<uint8_t> coverage(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)));
        if (w > 0 && h > 0) stbtt_MakeGlyphBitmap(&impl_->info, coverage.data(), w, h, w, scale, scale, index);
        g = atlas->Add(index, coverage.data(), std::max(0, w), std::max(0, h), x0, y0);
    }
    // Texture and UVs are read after Add(), which may have replaced the texture with a taller one.
    return {atlas->texture(), atlas->UvOf(g), g.width, g.height, g.offsetX, g.offsetY};
}
