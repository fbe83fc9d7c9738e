/*
 * Builds paths for packaged and saved files, and handles the rate, download and share actions. The
 * path functions come in pairs: the short form collects the current platform's folders and calls
 * the one that takes PlatformPaths, whose result depends on its arguments alone. File names and
 * package ids are checked before they become part of a path or a store link. The share sheet is
 * the one piece of state kept here.
 */
#include "sdk/tools/SdkTools.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/tools/Review.h"

using namespace QbSDK;

namespace {
// A function-local static, so the slot exists whenever it is first used, even during the start-up
// of other globals. An empty function means no sheet is installed.
std::function<void(const SdkTools::Share&)>& ShareSheet() {
    static std::function<void(const SdkTools::Share&)> sheet;
    return sheet;
}

// The packaged assets of a development tree lie in two folders (built and checked in): the
// streaming-assets folder of a file is the one that holds it.
std::string StreamingAssetsPathFor(const std::string& fileName) {
    if (auto found = Resources::Resolve(fileName)) return found->parent_path().string();
    return Application::dataPath();
}

SdkTools::PlatformPaths CurrentPaths(const std::string& streamingAssetsPath) {
    return {Application::platform(), Application::dataPath(), Application::persistentDataPath(), streamingAssetsPath};
}

// Text before the last "/" (all of it when there is none).
std::string Parent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// Returns true when the caller must stop; the refusal has then been logged under the action's
// name.
bool RefusedPackage(const char* action, const std::string& package) {
    if (SdkTools::IsPackageId(package)) return false;
    Debug::LogError(std::string(action) + ": not a package id: " + package);
    return true;
}
}  // namespace

std::string SdkTools::GetDataFilePath(const std::string& fileName) {
    return GetDataFilePath(fileName, CurrentPaths(StreamingAssetsPathFor(fileName)));
}

std::string SdkTools::GetDataFilePath(const std::string& fileName, const PlatformPaths& paths) {
    switch (paths.platform) {
        case RuntimePlatform::Android: return "jar:file://" + paths.dataPath + "!/assets/" + fileName;
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::OSXPlayer: return "file://" + paths.streamingAssetsPath + "/" + fileName;
        default: return paths.streamingAssetsPath + "/" + fileName;
    }
}

// Accepts a single path component only, by the same rules on every platform, so a name accepted on
// one is accepted on the others.
bool SdkTools::IsSafeFileName(const std::string& filename) {
    if (filename.empty() || filename == "." || filename == "..") return false;
    if (filename.size() > 255 || filename.back() == '.' || filename.back() == ' ') return false;
    // The character is taken as unsigned so that UTF-8 bytes from 0x80 up pass; as signed values
    // they would be negative and fall under the control-character test.
    bool plain = std::none_of(filename.begin(), filename.end(), [](unsigned char c) {
        return c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f;
    });
    return plain && !IsDeviceName(filename);
}

// Ignores case, extension and spaces before the first dot: "nul.txt" and "con .log" both count as
// devices.
bool SdkTools::IsDeviceName(const std::string& filename) {
    // The part before the first "." names the device on systems that reserve these names.
    std::string stem = filename.substr(0, filename.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    for (const char* device : kDevices)
        if (stem == device) return true;
    // Exactly one digit must follow, so "com1.log" matches and "com10" does not.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           std::isdigit(static_cast<unsigned char>(stem[3]));
}

std::optional<std::string> SdkTools::PathForFile(const std::string& filename) {
    // The streaming-assets folder plays no part in these paths, so it is left empty.
    return PathForFile(filename, CurrentPaths(""));
}

std::optional<std::string> SdkTools::PathForFile(const std::string& filename, const PlatformPaths& paths) {
    // Must come first: the branches below join the name to a folder as it is, and a separator or
    // ".." in it could lead outside that folder.
    if (!IsSafeFileName(filename)) {
        Debug::LogError("SdkTools: refused file name \"" + filename + "\": not a plain file name");
        return std::nullopt;
    }
    switch (paths.platform) {
        case RuntimePlatform::IPhonePlayer: {
            const std::string& p = paths.persistentDataPath;
            // Drops five characters and then the last component. "/x/Game.app/Data" becomes
            // "/x/Game.app" and then "/x", and "/x/Documents" becomes "/x/Docum" and then "/x";
            // both end in "/x/Documents/". A path shorter than five characters is treated as
            // empty.
            std::string trimmed = p.substr(0, p.size() >= 5 ? p.size() - 5 : 0);
            return Parent(trimmed) + "/Documents/" + filename;
        }
        // The file goes beside the persistent-data folder, not into it: "/a/b/files" and "s.png"
        // give "/a/b/s.png".
        case RuntimePlatform::Android: return Parent(paths.persistentDataPath) + "/" + filename;
        default:
            // An installed desktop game cannot write beside its program: its files live in the
            // persistent-data folder.
            return (std::filesystem::path(paths.persistentDataPath) / filename).string();
    }
}

// Allows letters, digits, underscores and single inner dots. A name without a dot, such as "game",
// passes too.
bool SdkTools::IsPackageId(const std::string& package) {
    if (package.empty() || package.front() == '.' || package.back() == '.') return false;
    for (size_t i = 0; i < package.size(); ++i) {
        unsigned char c = package[i];
        if (c == '.') {
            // Reading one past i stays in range because the last character is known not to be a
            // dot.
            if (package[i + 1] == '.') return false;
        } else if (!std::isalnum(c) && c != '_') {
            return false;
        }
    }
    return true;
}

// Joins the id without escaping it, so callers run IsPackageId first; that leaves no character
// able to end or extend the query.
std::string SdkTools::StoreWebLink(const std::string& package) {
    return "https://" + SdkSettings::StoreLinkHost() + "/store/apps/details?id=" + package;
}

// The package goes into the log and the event only; the review flow takes no package.
void SdkTools::Rate(const std::string& package) {
    Debug::Log("Rate: " + package);
    Analytics::Event({Name(EventType::Other), Name(OtherEnum::Rate), package});
    Review::ShowReview();
}

// The event is sent before OpenGooglePlay checks the id, so refused ids are counted as well.
void SdkTools::Download(const std::string& package) {
    Debug::Log("Download: " + package);
    Analytics::Event({Name(EventType::Other), Name(OtherEnum::Download), package});
    OpenGooglePlay(package);
}

void SdkTools::OpenGooglePlay(const std::string& package) {
    if (RefusedPackage("OpenGooglePlay", package)) return;
    if (!Application::OpenURL(StoreWebLink(package)))
        Debug::LogError("OpenGooglePlay: could not open the store page of " + package);
}

void SdkTools::ShareOther(const std::string& package) {
    Debug::Log("ShareOther:" + package);
    Analytics::Event({Name(EventType::Other), Name(OtherEnum::ShareOther), package});
    // Has to precede the building of the text, which embeds the store link.
    if (RefusedPackage("ShareOther", package)) return;
    Share share;
    share.chooserTitle = "Share Games";
    share.subject = Application::productName();
    // Uses share.subject, so the subject must be set first.
    share.text = share.subject + " Great Game. Download Url " + StoreWebLink(package);
    // An installed sheet takes over completely: neither the clipboard nor the notice is used.
    if (ShareSheet()) {
        ShareSheet()(share);
        return;
    }
    // No share sheet on the desktop: the text and its link go to the clipboard, to paste
    // wherever the player shares, and a notice says so.
    const bool copied = Clipboard::SetText(share.text);
    // If copying failed, the notice shows the full text, so the player still sees the link.
    Application::ShowNotice(copied ? "Copied to the clipboard to share: " + share.text
                                   : "Share it with a friend: " + share.text);
}

// An empty function removes the sheet and brings the clipboard route back.
void SdkTools::SetShareSheet(std::function<void(const Share&)> sheet) { ShareSheet() = std::move(sheet); }
