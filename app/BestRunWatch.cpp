/*
 * Fills two GameManager hooks: one tells whether a mode has a kept replay, the other plays it by
 * starting this same executable as a separate process. Both take the path from BestFile, so the
 * file offered is the file played. The game does not wait for the viewer.
 */
#include "app/BestRunWatch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "app/ReplayStore.h"
#include "bridge/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"

extern char** environ;

namespace {
std::filesystem::path BestFile(ModeType mode) {
    return ReplayStore::BestFile(Application::persistentDataPath(), ToString(mode));
}

void Watch(ModeType mode) {
    const std::string file = BestFile(mode).string();
    // No shell: the viewer gets the file's path as one argument, whatever it holds.
    std::string self = "/proc/self/exe", flag = "--replay", name = "rushlane";
    char* argv[] = {name.data(), flag.data(), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, which is why `err` and not errno goes to
    // strerror.
    if (int err = ::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        Debug::LogWarning("rushlane: cannot start the replay viewer: " + std::string(std::strerror(err)));
        return;
    }
    Debug::Log("rushlane: watching " + file);
    // Reaped when it closes, so no finished viewer lingers.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
}
}  // namespace

void BestRunWatch::Install() {
    GameManager::hasBestRun = [](ModeType mode) {
        // With the error_code overload a failed lookup counts as no best run and does not throw.
        std::error_code ec;
        return std::filesystem::is_regular_file(BestFile(mode), ec);
    };
    GameManager::watchBestRun = Watch;
}
