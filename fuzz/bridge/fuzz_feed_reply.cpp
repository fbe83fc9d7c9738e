// The legacy promotion feed's reply of any content, read as the game reads it: the JSON
// envelope, then the catalogue its data holds; the input is also read as a saved catalogue.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/GameWLManager.h"
#include "bridge/RMD.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RMD reply = RMD::Parse(text);
    GameWLManager fromReply;
    (void)fromReply.Parse(reply.DataText());
    GameWLManager saved;
    (void)saved.Parse(text);
    return 0;
}
