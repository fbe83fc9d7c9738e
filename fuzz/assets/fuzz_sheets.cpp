// A car or map sheet file of any content, read by both sheet loaders.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "progress/CarInfoConfigSheetSerializableSet.h"
#include "progress/MapInfoConfigSheetSerializableSet.h"
#include "progress/SheetLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Resources::Bytes bytes(data, data + size);
    (void)SheetLoader::FromBytes<CarInfoConfigSheetSerializableSet>(bytes, "CarInfoConfigSheetSerializableSet");
    (void)SheetLoader::FromBytes<MapInfoConfigSheetSerializableSet>(bytes, "MapInfoConfigSheetSerializableSet");
    return 0;
}
