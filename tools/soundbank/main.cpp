// rl_soundbank <outdir>: synthesises every clip the game names into
// <outdir>/Sounds/<Name>.wav (44.1 kHz, 16-bit).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/audio/ClipDecoder.h"
#include "tools/soundbank/Recipes.h"

namespace {

// Renders and writes one clip; the error message, or empty on success.
std::string Make(const sb::Recipe& recipe, const std::filesystem::path& dir) {
    const std::string name(recipe.name);
    std::string error;
    ClipDecoder::WriteWav16(recipe.render().ToClip(name), dir / (name + ".wav"), &error);
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "rl_soundbank: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }

    // Recipes are independent (each seeds its own noise), so they render in parallel
    // with identical results; the long music recipe comes first in the table and
    // starts at once.
    const auto recipes = sb::Recipes();
    std::vector<std::string> errors(recipes.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < recipes.size();) errors[i] = Make(recipes[i], dir);
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(worker);
    worker();
    for (std::thread& t : workers) t.join();

    int failed = 0;
    for (const std::string& error : errors) {
        if (error.empty()) continue;
        std::fprintf(stderr, "rl_soundbank: %s\n", error.c_str());
        ++failed;
    }
    return failed == 0 ? 0 : 1;
}
