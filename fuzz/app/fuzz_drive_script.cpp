// A drive script file of any content; a script that parses is then read at a few times.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "app/DriveScript.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = DriveScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (!script) return 0;
    for (double t : {-1.0, 0.0, 0.5, 60.0, std::numeric_limits<double>::max()}) (void)script->At(t);
    for (const auto& line : script->lines()) (void)script->At(line.t);
    return 0;
}
