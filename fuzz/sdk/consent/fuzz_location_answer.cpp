// The advertising network's answer to the location check, of any content.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)SdkGDPRConsentDialog::IsGDPRApplicableFromText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
