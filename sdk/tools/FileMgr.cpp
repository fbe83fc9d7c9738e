/*
 * Reads and writes whole files, turning errno values into named error kinds that are logged and
 * sent to analytics. SaveFile writes a temporary file, flushes it to disk and renames it over the
 * target; ReadFile goes through a size-capped reader. Both route failures through a local fail
 * helper to ErrorFor and Report.
 */
#include "sdk/tools/FileMgr.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/BoundedFile.h"
#include "platform/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"

using namespace QbSDK;

namespace {
namespace fs = std::filesystem;

// The largest file read back: the SDK's files are documents and pictures of a few MB.
constexpr size_t kMaxReadBytes = size_t{32} << 20;

struct FileError {
    std::string type;
    std::string message;
};

// Picks the error kind from errno, looking at the disk again for missing paths.
FileError ErrorFor(int err, const std::string& path) {
    std::string message = std::string(std::strerror(err)) + ": " + path;
    std::error_code ec;
    switch (err) {
        case ENOENT:
        case ENOTDIR: {
            fs::path parent = fs::path(path).parent_path();
            // For "a/b.png" the kind is DirectoryNotFoundException when "a" is no directory,
            // otherwise FileNotFoundException. A bare file name has no parent to test and counts
            // as a missing file. Passing ec keeps is_directory from throwing.
            bool dirMissing = !parent.empty() && !fs::is_directory(parent, ec);
            return {dirMissing ? "DirectoryNotFoundException" : "FileNotFoundException", message};
        }
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS: return {"UnauthorizedAccessException", message};
        default: return {"IOException", message};
    }
}

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

void Report(FireMgrEnum operation, const char* logPrefix, const FileError& e) {
    Debug::LogError(std::string(logPrefix) + e.message);
    Analytics::Event({Name(EventType::FireMgr), Name(operation), Name(Result::Failed), e.type}, {2});
}
}  // namespace

bool FileMgr::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileMgr::SaveFile(const Bytes& bytes, const std::string& path) {
    Debug::Log("FileMgr: SaveFile Path:" + path);
    // Lies in the target's folder so the rename stays on one file system; the process id keeps two
    // processes from writing the same temporary file.
    std::string temp = path + ".part" + std::to_string(::getpid());
    // Takes errno by value, before std::remove can change it. Removing the file while it is still
    // open is fine on POSIX.
    auto fail = [&](int err) {
        std::remove(temp.c_str());
        Report(FireMgrEnum::SaveFile, "FileMgr: SaveFile Error:", ErrorFor(err, path));
        return false;
    };
    {
        File f(std::fopen(temp.c_str(), "wb"));
        if (!f) return fail(errno);
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return fail(errno);
        // fflush empties the C library's buffer and fsync the kernel's. Without both, a crash
        // after the rename could leave the new name on incomplete data.
        if (std::fflush(f.get()) != 0 || ::fsync(::fileno(f.get())) != 0) return fail(errno);
    }
    // The scope above has closed the file by now. rename replaces an existing target in one step,
    // so readers see either the old file or the new one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    return true;
}

std::optional<FileMgr::Bytes> FileMgr::ReadFile(const std::string& path) {
    Debug::Log("FileMgr: ReadFile Path:" + path);
    auto fail = [&](int err) -> std::optional<Bytes> {
        Report(FireMgrEnum::ReadFile, "FileMgr: ReadFile Error:", ErrorFor(err, path));
        return std::nullopt;
    };
    // If the read fails without setting a code, 0 falls to the default case of ErrorFor and is
    // reported as an IOException.
    int code = 0;
    auto data = BoundedFile::Read(path, kMaxReadBytes, nullptr, &code);
    if (!data) return fail(code);
    Bytes bytes(data->begin(), data->end());
    return bytes;
}
