// Writes the promotion pictures under <asset dir> (see PromoArt.h for the list).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/promoart/PromoArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rl_promoart <asset dir>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    bool ok = true;
    for (const PromoArtFile& file : PromoArtFiles()) {
        const std::filesystem::path path = dir / file.path;
        std::filesystem::create_directories(path.parent_path());
        const std::vector<uint8_t> bytes = Encode(file);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "rl_promoart: could not write %s\n", path.string().c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
