// Sound files of any content through both decoders, eager and deferred (also from a head); a clip that
// decodes has every sample read, which runs the deferred conversion too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/audio/ClipDecoder.h"

namespace {
void ReadAll(const ClipDecodeResult& r) {
    if (!r) return;
    const AudioClip& clip = *r.clip;
    float sum = 0;
    for (float v : clip.data()) sum += v;
    std::vector<float> frames(static_cast<size_t>(clip.channels()) * 4);
    (void)clip.GetData(frames, clip.samples() > 0 ? clip.samples() - 1 : 0);
    (void)ClipDecoder::EncodeWav16(clip);
    (void)sum;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    // A minute of stereo: the limit is checked the same way at any size, and inputs stay fast.
    ClipDecoder::SampleLimit(size_t{48000} * 2 * 60);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    ReadAll(ClipDecoder::Decode(bytes, "fuzz"));
    ReadAll(ClipDecoder::DecodeDeferred(std::vector<uint8_t>(data, data + size), "fuzz"));
    // Checked from its first bytes, as a clip that is only timed is, and read whole on demand.
    const size_t head = size < 64 ? size : 64;
    ReadAll(ClipDecoder::DecodeDeferred(bytes.first(head), size, "fuzz",
                                        [&] { return std::optional(std::vector<uint8_t>(data, data + size)); }));
    return 0;
}
