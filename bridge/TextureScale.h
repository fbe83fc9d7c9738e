#pragma once
// Resamples a picture in place to a new size in whole pixels, bilinear or nearest. Large
// pictures are split into bands of rows resampled side by side on worker threads; the
// result is the same however the work is split.
class Texture2D;

class TextureScale {
public:
    static void ThreadedScale(Texture2D& tex, int newWidth, int newHeight, bool useBilinear);
    static void Bilinear(Texture2D& tex, int newWidth, int newHeight) { ThreadedScale(tex, newWidth, newHeight, true); }
    static void Point(Texture2D& tex, int newWidth, int newHeight) { ThreadedScale(tex, newWidth, newHeight, false); }
};
