/*
 * Paints a vertical strip by blending between four key colours and later answers a slider value by
 * reading a pixel back. Build writes and GetColorBySliderValue reads through the same FromTop
 * flip, so both agree on which row is which. Without a texture, as when Build has refused too
 * small a size, the getter answers red.
 */
#include "screens/menu/garage/ColorRGB.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RawImage.h"

namespace {
// Texture rows are stored from the top; the strip counts them from the bottom.
int FromTop(int rowFromBottom, int height) { return height - 1 - rowFromBottom; }
}  // namespace

void ColorRGB::Start() {
    if (!tex) Build();
}

void ColorRGB::Build() {
    if (TexPixelWdith < 1 || TexPixelHeight < 4) return;
    tex = std::make_shared<Texture2D>(TexPixelWdith, TexPixelHeight);
    // The last stretch takes the remainder of the division: 256 rows put the keys at 0, 85, 170
    // and 255, 101 rows at 0, 33, 66 and 100.
    const int seg = (TexPixelHeight - 1) / 3;
    const int keyRows[4] = {0, seg, 2 * seg, TexPixelHeight - 1};
    const Color keys[4] = {Color::red(), Color::green(), Color::blue(), Color::red()};
    for (int k = 0; k < 3; ++k) {
        const int from = keyRows[k], to = keyRows[k + 1];
        for (int row = from; row <= to; ++row) {
            const float t = to > from ? static_cast<float>(row - from) / static_cast<float>(to - from) : 0.0f;
            Color c = Color::Lerp(keys[k], keys[k + 1], t);
            c.a = 1;
            for (int x = 0; x < TexPixelWdith; ++x) tex->SetPixel(x, FromTop(row, TexPixelHeight), c);
        }
    }
    tex->Apply();
    if (auto* raw = GetComponent<RawImage>()) raw->texture(tex);
}

Color ColorRGB::GetColorBySliderValue(float value) const {
    if (!tex) return Color::red();
    // The cast truncates: value 0.5 with 256 rows gives 127.5, so row 127, between green and blue.
    // The clamp keeps values outside 0 to 1 on an end row.
    const int row = Mathf::Clamp(static_cast<int>((1.0f - value) * static_cast<float>(TexPixelHeight - 1)), 0,
                                 TexPixelHeight - 1);
    return tex->GetPixel(0, FromTop(row, TexPixelHeight));
}
