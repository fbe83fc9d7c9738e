// Writes the game's icon at the desktop's usual sizes:
// <out dir>/<N>x<N>/apps/<name>.png, the layout of an icon theme.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/Texture2D.h"
#include "tools/appicon/AppIcon.h"

// Returns 2 for bad arguments and 1 when a file cannot be written, so a build step can tell them
// apart.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: rl_appicon <out dir> <icon name> <size>...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Text that is not a number becomes 0 in atoi and fails the lower limit. Sizes are checked
        // one at a time, so those before a bad one have already been written.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "rl_appicon: bad size '%s'\n", argv[i]);
            return 2;
        }
        const std::string n = std::to_string(size);
        const std::filesystem::path dir = out / (n + "x" + n) / "apps";
        // Makes the missing parents too, and is content if the folder exists.
        std::filesystem::create_directories(dir);
        Texture2D tex(size, size);
        tex.rgba() = PaintAppIcon(size);
        const std::vector<uint8_t> png = tex.EncodeToPNG();
        std::ofstream file(dir / (name + ".png"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // A file that could not be opened is noticed here as well, since writing to it leaves the
        // stream failed.
        if (!file) {
            std::fprintf(stderr, "rl_appicon: cannot write under %s\n", dir.string().c_str());
            return 1;
        }
    }
    return 0;
}
