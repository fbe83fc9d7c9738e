// A fetched remote configuration document of any content.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/services/RemoteConfigService.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

// The input carries no closing zero byte, so the text is built from pointer and length; empty
// input becomes an empty string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)RemoteConfigService::ParseValues(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
