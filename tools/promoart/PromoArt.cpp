/*
 * Builds the list of promotion pictures as paths, sizes and paint functions, without painting
 * anything yet. The work happens when Encode calls an entry's function: a Painter draws the scene,
 * then an icon gets its frame or a large image its title, and the path's extension picks the
 * encoder. The functions keep references and pointers into the static table of looks, so the list
 * may outlive the call that built it.
 */
#include "tools/promoart/PromoArt.h"

#include "tools/mappics/Painter.h"
#include "tools/promoart/PromoScenes.h"

namespace {
constexpr int kIcon = 256;
constexpr int kImageW = 1024, kImageH = 500;   // a store's feature picture
constexpr int kFeedButton = 64;
constexpr int kFeedFullW = 480, kFeedFullH = 270;

// The casts keep the low byte of each shift: 0x1b1446 becomes 27, 20, 70.
Color Rgb(unsigned rgb) {
    return Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255);
}

// The scene gets its size as floats and scales its drawing to it, so one scene serves icons and
// wide images.
PromoPicture Paint(int w, int h, int supersample, void (*scene)(Painter&, float, float)) {
    Painter p(w, h, supersample);
    scene(p, static_cast<float>(w), static_cast<float>(h));
    return {w, h, p.Pixels()};
}

PromoPicture Icon(const PromoLook& look, int size) {
    return FrameIcon(Paint(size, size, 3, look.paint), Rgb(look.rim));
}

// A large image: the scene with the game's title along the bottom.
PromoPicture Image(void (*scene)(Painter&, float, float), const std::string& title, const TitleStyle& style, int w, int h) {
    // Two samples a pixel each way instead of the icons' three: 1024 × 500 then takes about 2.0
    // million samples rather than 4.6 million. The title is set afterwards, on the finished
    // pixels.
    PromoPicture pic = Paint(w, h, 2, scene);
    DrawTitle(pic, title, static_cast<float>(w) / 2, static_cast<float>(h) * 0.9f, static_cast<float>(w) * 0.9f, style);
    return pic;
}

PromoPicture LookImage(const PromoLook& look, int w, int h) {
    // The title size follows the height: 85 pixels for a 500-pixel image, 45.9 for the feed's 270.
    return Image(look.paint, look.title, look.title_style(static_cast<float>(h) * 0.17f), w, h);
}

TitleStyle DefaultTitle(float px, Color top, Color bottom) {
    TitleStyle s;
    s.pixelSize = px;
    s.top = top;
    s.bottom = bottom;
    s.outline = Rgb(0x1b1446);
    s.outlineWidth = px * 0.07f;
    s.shadowOffset = px * 0.06f;
    return s;
}
}  // namespace

std::vector<PromoArtFile> PromoArtFiles() {
    std::vector<PromoArtFile> files;
    size_t count = 0;
    const PromoLook* looks = Looks(count);
    for (size_t i = 0; i < count; ++i) {
        const PromoLook& look = looks[i];
        const bool remoteOnly = look.key == "StarForge" || look.key == "BrickBounce";
        const std::string folder = remoteOnly ? "Services/" : "SelfAds/Image/";
        // One remote game's large image comes as JPEG, so both decoders meet real pictures
        // (icons keep their transparent corners, which JPEG has not).
        const std::string imageExt = look.key == "BrickBounce" ? ".jpg" : ".png";
        // The captured look refers to an element of the static table, not to a copy local to the
        // loop.
        files.push_back({folder + look.key + "Icon.png", kIcon, kIcon, [&look] { return Icon(look, kIcon); }});
        files.push_back({folder + look.key + "Image" + imageExt, kImageW, kImageH, [&look] { return LookImage(look, kImageW, kImageH); }});
    }
    files.push_back({"SelfAds/Image/DefaultIcon.png", kIcon, kIcon,
                     [] { return FrameIcon(Paint(kIcon, kIcon, 3, PaintDefaultScene), Rgb(0x1b1446)); }});
    files.push_back({"SelfAds/Image/DefaultImage1.png", kImageW, kImageH, [] {
                         return Image(PaintDefaultScene, "More Games", DefaultTitle(kImageH * 0.17f, Rgb(0xffffff), Rgb(0x9fe0ff)),
                                      kImageW, kImageH);
                     }});
    files.push_back({"SelfAds/Image/DefaultImage2.png", kImageW, kImageH, [] {
                         return Image(PaintDefaultScene, "Play Free Now", DefaultTitle(kImageH * 0.17f, Rgb(0xfff3a0), Rgb(0xff9f3d)),
                                      kImageW, kImageH);
                     }});
    files.push_back({"QbAds/Placeholder.png", 120, 120, [] { return Paint(120, 120, 3, PaintPlaceholder); }});
    files.push_back({"QbAds/Close.png", 90, 92, [] { return Paint(90, 92, 3, PaintClose); }});
    // The stand-in feed's pictures: two small buttons and a full-screen picture.
    for (const char* key : {"HarborDrift", "PixelKart"}) {
        // FindLook returns null for an unknown key and the pointer is dereferenced when the
        // picture is painted, so these keys must match entries of the table.
        const PromoLook* look = FindLook(key);
        files.push_back({std::string("Services/Feed") + key + ".png", kFeedButton, kFeedButton,
                         [look] { return Icon(*look, kFeedButton); }});
    }
    const PromoLook* full = FindLook("NeonRunner");
    files.push_back({"Services/FeedNeonRunnerFull.png", kFeedFullW, kFeedFullH,
                     [full] { return LookImage(*full, kFeedFullW, kFeedFullH); }});
    return files;
}

std::vector<uint8_t> Encode(const PromoArtFile& file) {
    PromoPicture pic = file.paint();
    // The length test comes first because size() - 4 would wrap around for a shorter path. The
    // match is case-sensitive, and other extensions give PNG.
    const bool jpeg = file.path.size() > 4 && file.path.compare(file.path.size() - 4, 4, ".jpg") == 0;
    return jpeg ? EncodeJpeg(pic) : EncodePng(pic);
}
