// Writes the map selection's pictures under <asset dir>/Sprites: a portrait tile picture
// and a landscape loading picture of each map, painted from the map's look, and the icons.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "scenes/run/MapLooks.h"
#include "tools/mappics/Icons.h"
#include "tools/mappics/MapPicture.h"
#include "tools/mappics/MapPictureSizes.h"

namespace {
// False when the file could not be opened or written: a stream that fails to open stays failed
// through the write. The pixels must be width × height × 4 bytes.
bool Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    Texture2D tex(width, height);
    tex.rgba() = rgba;
    const std::vector<uint8_t> png = tex.EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rl_mappics <asset dir>\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sprites";
    // Creates missing parents too, accepts an existing folder and throws if it cannot make one.
    std::filesystem::create_directories(dir);
    // The position in this list is the map id in the file names: Play2Look gives MapTile2.png and
    // MapLoad2.png, so reordering it swaps the maps' pictures.
    const std::vector<std::function<MapLook()>> looks = {Play0Look, Play1Look, Play2Look, Play3Look};
    bool ok = true;
    using namespace MapPictureSizes;
    for (size_t id = 0; id < looks.size(); ++id) {
        const MapLook look = looks[id]();
        const std::string n = std::to_string(id);
        // The &= still calls Write after an earlier failure, so one bad file does not stop the
        // rest; the failure shows in the exit code, 1, while wrong arguments give 2.
        ok &= Write(dir / (kTilePrefix + n + ".png"), kTileW, kTileH, PaintMapPicture(look, kTileW, kTileH));
        ok &= Write(dir / (kLoadPrefix + n + ".png"), kLoadW, kLoadH, PaintMapPicture(look, kLoadW, kLoadH));
    }
    ok &= Write(dir / "Coin.png", kIcon, kIcon, PaintCoin(kIcon));
    ok &= Write(dir / "Lock.png", kIcon, kIcon, PaintLock(kIcon));
    ok &= Write(dir / "Video.png", kIcon, kIcon, PaintVideo(kIcon));
    ok &= Write(dir / "Shutter.png", kShutterW, kShutterH, PaintShutter(kShutterW, kShutterH));
    if (!ok) std::fprintf(stderr, "rl_mappics: could not write under %s\n", dir.string().c_str());
    return ok ? 0 : 1;
}
