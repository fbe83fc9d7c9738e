// rl_uikit <outdir> <font.ttf>: draws the UI kit into <outdir>/UI/kit.png and its index
// <outdir>/UI/kit.json.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <stb/stb_image_write.h>

#include "tools/uikit/Kit.h"

// Sets the font before any sprite is built, then writes the atlas picture ahead of its index,
// stopping at the first failure; bad usage exits with 2, a font or write failure with 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <outdir> <font.ttf>\n", argv[0]);
        return 2;
    }
    uk::SetFontFile(argv[2]);
    if (!uk::FontLoaded()) {
        std::fprintf(stderr, "rl_uikit: cannot read the font %s\n", argv[2]);
        return 1;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "UI";
    std::error_code ec;
    // Passing `ec` keeps a filesystem error from throwing; a directory that can't be made shows up
    // as the PNG write failing.
    std::filesystem::create_directories(dir, ec);
    const uk::Atlas atlas = uk::BuildAtlas(uk::Sprites());
    const std::string png = (dir / "kit.png").string();
    if (!stbi_write_png(png.c_str(), atlas.width, atlas.height, 4, atlas.rgba.data(), atlas.width * 4)) {
        std::fprintf(stderr, "rl_uikit: cannot write %s\n", png.c_str());
        return 1;
    }
    std::ofstream index(dir / "kit.json", std::ios::binary);
    index << uk::IndexJson(atlas);
    // A failed open also lands here, since the stream stays false and the insertion writes
    // nothing.
    return index ? 0 : 1;
}
