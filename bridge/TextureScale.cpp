/*
 * Resizes RGBA pixels by computing each target row from an unchanging copy of the source.
 * ThreadedScale clamps the size, picks a thread count and hands bands of rows to Rows, directly or
 * on workers. Bands write to separate parts of one target buffer, so no locking is needed, and the
 * texture is changed only after all workers have been joined.
 */
#include "bridge/TextureScale.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/render/Texture2D.h"

namespace {
// Below this many target pixels one thread is quicker than starting others.
constexpr size_t kPixelsPerThread = 64 * 1024;
// Reached at 8 × 65536 = 524288 target pixels, for example 1024 × 512.
constexpr unsigned kMaxThreads = 8;

// Workers get their own copy of the Job but share the buffers behind its pointers, so both vectors
// must outlive the join.
struct Job {
    const std::vector<uint8_t>* src;
    std::vector<uint8_t>* dst;
    int w, h, newW, newH;
    bool bilinear;
};

// Adding 0.5 makes the cast round to nearest instead of down: 10 and 13 at t = 0.5 give 11.5,
// stored as 12.
uint8_t Lerp(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
}

// Target rows [y0, y1). Each target pixel maps to source position x · (w − 1) / newW (so
// the first target pixel is the first source pixel) and blends its two neighbours.
void Rows(const Job& j, int y0, int y1) {
    const float ratioX = static_cast<float>(j.w - 1) / static_cast<float>(j.newW);
    const float ratioY = static_cast<float>(j.h - 1) / static_cast<float>(j.newH);
    const float nearX = static_cast<float>(j.w) / static_cast<float>(j.newW);
    const float nearY = static_cast<float>(j.h) / static_cast<float>(j.newH);
    const uint8_t* s = j.src->data();
    uint8_t* d = j.dst->data();
    auto at = [&](int x, int y) { return s + (static_cast<size_t>(y) * static_cast<size_t>(j.w) + static_cast<size_t>(x)) * 4; };
    for (int y = y0; y < y1; ++y) {
        uint8_t* out = d + static_cast<size_t>(y) * static_cast<size_t>(j.newW) * 4;
        if (!j.bilinear) {
            const int sy = std::min(j.h - 1, static_cast<int>(static_cast<float>(y) * nearY));
            for (int x = 0; x < j.newW; ++x) {
                const int sx = std::min(j.w - 1, static_cast<int>(static_cast<float>(x) * nearX));
                std::copy_n(at(sx, sy), 4, out + static_cast<size_t>(x) * 4);
            }
            continue;
        }
        const float fy = static_cast<float>(y) * ratioY;
        const int yA = std::min(j.h - 1, static_cast<int>(fy));
        // The lower neighbour is clamped to the last row, so a source one pixel high blends that
        // row with itself; xB does the same for columns. Going from 4 pixels to 8, the step is 3 /
        // 8, so target 7 falls at 2.625 and blends pixels 2 and 3 with weight 0.625.
        const int yB = std::min(j.h - 1, yA + 1);
        const float ty = fy - static_cast<float>(yA);
        for (int x = 0; x < j.newW; ++x) {
            const float fx = static_cast<float>(x) * ratioX;
            const int xA = std::min(j.w - 1, static_cast<int>(fx));
            const int xB = std::min(j.w - 1, xA + 1);
            const float tx = fx - static_cast<float>(xA);
            const uint8_t *a = at(xA, yA), *b = at(xB, yA), *c = at(xA, yB), *e = at(xB, yB);
            for (int k = 0; k < 4; ++k)
                out[static_cast<size_t>(x) * 4 + static_cast<size_t>(k)] = Lerp(Lerp(a[k], b[k], tx), Lerp(c[k], e[k], tx), ty);
        }
    }
}
}  // namespace

void TextureScale::ThreadedScale(Texture2D& tex, int newWidth, int newHeight, bool useBilinear) {
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    const std::vector<uint8_t> src = tex.rgba();
    std::vector<uint8_t> dst(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 4);
    const Job job{&src, &dst, tex.width(), tex.height(), newWidth, newHeight, useBilinear};

    const size_t pixels = static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight);
    // A 256 × 256 target gives 1 and stays on the calling thread, as does anything smaller, which
    // gives 0; 512 × 512 gives 4. The core count may be reported as 0, hence the floor of 1 below.
    unsigned threads = static_cast<unsigned>(std::min<size_t>(pixels / kPixelsPerThread, kMaxThreads));
    threads = std::min(threads, std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min<unsigned>(threads, static_cast<unsigned>(newHeight));
    if (threads <= 1) {
        Rows(job, 0, newHeight);
    } else {
        std::vector<std::thread> workers;
        // Rounded up so that the bands cover every row without needing an extra thread: 10 rows
        // over 4 threads make bands of 3, 3, 3 and 1.
        const int band = (newHeight + static_cast<int>(threads) - 1) / static_cast<int>(threads);
        for (int y = 0; y < newHeight; y += band)
            workers.emplace_back(Rows, job, y, std::min(newHeight, y + band));
        for (std::thread& t : workers) t.join();
    }
    tex.Reinitialize(newWidth, newHeight);
    tex.rgba() = std::move(dst);
    tex.Apply();
}
