// Picture files of any content (PNG, JPEG, BMP, TGA, GIF and whatever else the decoder sniffs).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/render/Texture2D.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Texture2D::FromBytes(std::vector<uint8_t>(data, data + size));
    return 0;
}
