#pragma once
// A framebuffer with a colour texture (RGBA8) and, optionally, a depth buffer. A plain
// value: Create and Release are explicit so caches can own it.
struct GLRenderTarget {
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;

    void Create(int w, int h, bool withDepth);
    void Release();
    explicit operator bool() const { return fbo != 0; }
};
