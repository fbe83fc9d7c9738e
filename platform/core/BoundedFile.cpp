/*
 * Opens the path once and makes every check on that descriptor, so the file inspected is the file
 * read even if the path is renamed meanwhile. fstat settles type and size first, and the read loop
 * then holds the cap against what really arrives. Each failure leaves through Fail, which fills
 * whichever outputs the caller supplied; success leaves them untouched.
 */
#include "platform/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace BoundedFile {
namespace {
std::optional<std::string> Fail(std::string* error, int* errorCode, int code, const std::string& why) {
    if (error) *error = why;
    if (errorCode) *errorCode = code;
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error, int* errorCode) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Copied at once, because building the message can itself change errno.
        int code = errno;
        return Fail(error, errorCode, code, "cannot open " + path + ": " + std::strerror(code));
    }
    // Closes the descriptor on every return below, and when an append throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int code = errno;
        return Fail(error, errorCode, code, "cannot inspect " + path + ": " + std::strerror(code));
    }
    if (S_ISDIR(st.st_mode)) return Fail(error, errorCode, EISDIR, path + " is a directory");
    if (!S_ISREG(st.st_mode)) return Fail(error, errorCode, EINVAL, path + " is not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Fail(error, errorCode, EFBIG, path + " is larger than " + std::to_string(maxBytes) + " bytes");
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        // Never more than one byte past the cap: a file that grew since fstat is caught
        // without reading what lies beyond.
        size_t room = maxBytes - data.size();
        // With maxBytes 10 and 10 bytes held, room is 0 and want is 1: the read gives 0 at end of
        // file, or one byte that proves the file too large.
        size_t want = room >= sizeof buffer ? sizeof buffer : room + 1;
        ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int code = errno;
            return Fail(error, errorCode, code, "cannot read " + path + ": " + std::strerror(code));
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
        if (data.size() > maxBytes)
            return Fail(error, errorCode, EFBIG, path + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    return data;
}
}  // namespace BoundedFile
