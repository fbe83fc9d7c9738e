#pragma once
// Paths of the SDK's packaged and writable files, and the store-facing actions: rate the game,
// open a game's store page, share the game.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Application.h"

class SdkTools {
public:
    // The folders a path is made from, by platform.
    struct PlatformPaths {
        RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
        std::string dataPath;
        std::string persistentDataPath;
        std::string streamingAssetsPath;
    };

    // Address of a packaged read-only file, for a web request with local files allowed.
    static std::string GetDataFilePath(const std::string& fileName);
    static std::string GetDataFilePath(const std::string& fileName, const PlatformPaths& paths);

    // Path of a writable file. A name that is not a plain file name (see IsSafeFileName) is
    // refused with an error line and gives none, so nothing is written outside the SDK's folder.
    static std::optional<std::string> PathForFile(const std::string& filename);
    static std::optional<std::string> PathForFile(const std::string& filename, const PlatformPaths& paths);
    // Not empty, at most 255 bytes, no separators or ":", not "." or "..", no control
    // characters, no trailing dot or space, and no reserved device name.
    static bool IsSafeFileName(const std::string& filename);
    // "CON", "NUL", "COM1", "LPT1" … (any case, with or without an extension).
    static bool IsDeviceName(const std::string& filename);

    // A store package id: dot-separated words of letters, digits and "_".
    static bool IsPackageId(const std::string& package);
    // The store's web page of a game (the host is a setting).
    static std::string StoreWebLink(const std::string& package);

    static void Rate(const std::string& package);
    static void Download(const std::string& package);
    static void ShareOther(const std::string& package);
    // The store's page of a game; on the desktop the store is its web site.
    static void OpenGooglePlay(const std::string& package);

    // What a share hands to the system's share sheet.
    struct Share {
        std::string chooserTitle;   // "Share Games"
        std::string subject;        // the product name
        std::string text;
    };
    // The desktop has no share sheet: by default the share's text goes to the clipboard and
    // a notice says so. Replaceable (tests); an empty function restores the default.
    static void SetShareSheet(std::function<void(const Share&)> sheet);
};
