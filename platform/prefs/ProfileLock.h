#pragma once
// The one-process-per-profile guard: an advisory lock on "<store>.lock" held while the
// store is open. The kernel drops it when the process ends, however it ends.
#include <string>

class ProfileLock {
public:
    ProfileLock() = default;
    ~ProfileLock() { Release(); }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // True when this process now holds the profile of `storeFile` (also when the lock
    // file cannot be made at all: then there is nothing to guard against).
    bool Acquire(const std::string& storeFile);
    void Release();

private:
    int fd_ = -1;   // open lock file while held, else -1
};
