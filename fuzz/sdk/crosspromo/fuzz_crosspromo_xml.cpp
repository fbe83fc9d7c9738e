// The cross-promotion catalogue (XML, downloaded or saved) of any content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FuzzSupport.h"
#include "sdk/crosspromo/SelfAdsXml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)SelfAdsXml::Parse(text);
    (void)SelfAdsXml::ReadVersion(text);
    return 0;
}
