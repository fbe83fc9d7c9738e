// The preferences store opened on a file of any content: a damaged, foreign or hostile
// SQLite file must be read, salvaged or set aside, never crash the game.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "platform/prefs/PlayerPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz_support::ScratchDir() / "prefs.sqlite";
    fuzz_support::WriteFile(file, data, size);
    PlayerPrefs::Open(file.string());
    // The keys the seeds hold, read as every kind; then a write over whatever was salvaged.
    for (const char* key : {"coins", "speed", "name", ""}) {
        (void)PlayerPrefs::HasKey(key);
        (void)PlayerPrefs::GetInt(key, 1);
        (void)PlayerPrefs::GetFloat(key, 1.0f);
        (void)PlayerPrefs::GetString(key, "none");
    }
    PlayerPrefs::SetInt("coins", 7);
    PlayerPrefs::Save();
    (void)PlayerPrefs::TakeNotice();
    PlayerPrefs::Close();
    return 0;
}
