#include "platform/prefs/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

bool ProfileLock::Acquire(const std::string& storeFile) {
    Release();
    int fd = ::open((storeFile + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;   // a read-only folder: the store will say so itself
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    fd_ = fd;
    return true;
}

void ProfileLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);   // closing the only descriptor drops the lock
    fd_ = -1;
}
