/*
 * Fetches a game catalogue from the promotion server and keeps it and its pictures on disk.
 * Request posts the body and passes a good answer to HandleReply, which swaps in the new
 * catalogue, saves its text and starts one download per picture. Downloads only write files and
 * raise bUpdateImageToBtn; textures appear when LoadPictures reads those files back. The state is
 * static, so every caller shares one catalogue, and LoadSavedCatalogue can fill it from disk
 * without a request.
 */
#include "bridge/AdsWL.h"

#include <cerrno>

#include <nlohmann/json.hpp>

#include "bridge/GameQb.h"
#include "bridge/TextureScale.h"
#include "platform/core/Application.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/Debug.h"
#include "platform/core/SystemLanguage.h"
#include "platform/render/Texture2D.h"
#include "platform/services/ServiceSettings.h"
#include "platform/web/WebRequest.h"
#include "sdk/tools/FileMgr.h"
#include "sdk/tools/SdkTools.h"

namespace {
constexpr const char* kLog = "AdsWL: ";

// Long texts from outside are cut in log lines.
std::string Clip(const std::string& s) { return s.size() <= 200 ? s : s.substr(0, 200) + "…"; }

// A file of the SDK's folder that came from outside, within its cap; none when missing,
// too large or not a regular file (the last two logged).
std::optional<std::string> ReadCapped(const std::string& path, size_t cap) {
    // A missing file is normal before the first download, so ENOENT stays out of the log and other
    // failures are reported.
    std::string error;
    int code = 0;
    auto text = BoundedFile::Read(path, cap, &error, &code);
    if (!text && code != ENOENT) Debug::LogWarning(std::string(kLog) + path + " not read: " + error);
    return text;
}

void DownloadPicture(const GameWL& game) {
    if (game.img.empty()) return;
    auto path = SdkTools::PathForFile(game.filename);
    if (!path) return;   // refused, with its log line
    if (!Application::IsWebLink(game.img)) {
        Debug::LogWarning(std::string(kLog) + "refused picture address (not http or https): " + Clip(game.img));
        return;
    }
    auto request = WebRequest::Get(game.img);
    request->maxBytes(AdsWL::kMaxPictureBytes);
    request->timeout(AdsWL::kPictureTimeoutSeconds);
    // The callback holds its own copies of the path and name, because the catalogue that `game`
    // refers to may be replaced before the answer arrives.
    request->Send([path = *path, name = game.name](WebRequest& r) {
        if (r.result() != WebRequest::Result::Success) {
            Debug::LogWarning(std::string(kLog) + "picture of " + Clip(name) + " not downloaded: " + r.error());
            return;
        }
        // Only a whole, decodable picture is kept.
        if (!Texture2D::FromBytes(r.data(), AdsWL::kMaxPictureSide)) {
            Debug::LogWarning(std::string(kLog) + "picture of " + Clip(name) + " is not a picture, not kept");
            return;
        }
        // The bytes are stored as received, and the decoded picture above serves only as a check.
        // The flag goes up only after a successful save, so whoever reacts to it finds the file in
        // place.
        if (FileMgr::SaveFile(r.data(), path)) AdsWL::bUpdateImageToBtn = true;
    });
}
}  // namespace

std::string AdsWL::Server() {
    std::string server = ServiceSettings::PromotionServer();
    // An empty address stays empty instead of becoming the bare path, since Request tests for that
    // to skip the post.
    return server.empty() ? server : server + kPath;
}

std::string AdsWL::RequestBody() {
    nlohmann::ordered_json j;
    j["ServerVersion"] = "1";
    j["AppVersion"] = "1";
    j["ApiLevel"] = "16";
    j["PackageName"] = GameQb::packageName;
    j["Language"] = static_cast<int32_t>(CurrentSystemLanguage());
    j["Platform"] = "Android";
    j["AdsWLVersion"] = std::to_string(gameWLManager.id);
    j["Test"] = bTest ? "True" : "False";
    // A square screen counts as portrait: 1080 by 1080 fails the strict comparison.
    j["orientation"] = Screen::width() > Screen::height() ? "landscape" : "portrait";
    // The replace handler turns invalid UTF-8 into the replacement character; the default handler
    // would throw. The -1 keeps the text on one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Routine AdsWL::Request() {
    // Cleared first, so a run that ends without a reply does not leave the previous rc behind. The
    // catalogue itself stays as it was.
    ret = -1;
    const std::string server = Server();
    if (server.empty()) {
        Debug::Log(std::string(kLog) + "no promotion server set");
        co_return;
    }
    auto request = WebRequest::Post(server, RequestBody());
    request->maxBytes(kMaxReplyBytes);
    request->timeout(kReplyTimeoutSeconds);
    // Built before it is awaited: GCC 12 destroys the temporaries of a co_await operand twice.
    auto sent = request->SendWebRequest();
    co_await sent;
    if (request->result() != WebRequest::Result::Success) {
        Debug::LogWarning(std::string(kLog) + "request failed: " + request->error());
        co_return;
    }
    HandleReply(request->text());
}

void AdsWL::HandleReply(const std::string& text) {
    rmd = RMD::Parse(text);
    const std::string data = rmd.DataText();
    Debug::Log(std::string(kLog) + "rc: " + std::to_string(rmd.rc) + " msg: " + Clip(rmd.msg) + " data: " + Clip(data));
    // Set before the checks below, so ret tells what the server answered, not whether the
    // catalogue was accepted.
    ret = rmd.rc;
    if (rmd.rc != 0) return;
    // A catalogue is only kept when it is one.
    GameWLManager next = gameWLManager;
    // Parsing works on a copy, so a failure halfway cannot leave the shared catalogue partly
    // filled.
    if (!next.Parse(data)) {
        Debug::LogWarning(std::string(kLog) + "the reply's data is not a catalogue");
        return;
    }
    gameWLManager = std::move(next);
    // The reply's own text is saved, so LoadSavedCatalogue gives Parse the same input. If the path
    // is refused or the save fails, the catalogue in memory is still used and the downloads still
    // start.
    if (auto path = SdkTools::PathForFile(kCatalogueFile))
        FileMgr::SaveFile(FileMgr::Bytes(data.begin(), data.end()), *path);
    DownloadPictures();
}

bool AdsWL::LoadSavedCatalogue() {
    auto path = SdkTools::PathForFile(kCatalogueFile);
    if (!path) return false;
    auto text = ReadCapped(*path, kMaxReplyBytes);
    return text && gameWLManager.Parse(*text);
}

std::shared_ptr<Texture2D> AdsWL::LoadPicture(const std::string& filename) {
    auto path = SdkTools::PathForFile(filename);
    if (!path) return nullptr;
    auto bytes = ReadCapped(*path, kMaxPictureBytes);
    if (!bytes) return nullptr;
    return Texture2D::FromBytes(std::vector<uint8_t>(bytes->begin(), bytes->end()), kMaxPictureSide);
}

void AdsWL::LoadPictures(float xScale, float yScale) {
    for (GameWL& game : gameWLManager.gameWLS) {
        // Assigned before the check, so a game whose file has gone also loses the texture it had.
        game.texture = LoadPicture(game.filename);
        if (!game.texture) {
            Debug::LogWarning(std::string(kLog) + "no picture for " + Clip(game.name) + " (" + Clip(game.filename) + ")");
            continue;
        }
        // Each call scales a texture freshly decoded from its file, so repeated calls do not
        // compound the scales. Sizes are cut down to whole pixels: 101 wide at 0.5 gives 50.
        TextureScale::Bilinear(*game.texture, static_cast<int>(static_cast<float>(game.texture->width()) * xScale),
                               static_cast<int>(static_cast<float>(game.texture->height()) * yScale));
    }
}

void AdsWL::DownloadPictures() {
    for (const GameWL& game : gameWLManager.gameWLS) DownloadPicture(game);
}

void AdsWL::Reset() {
    ret = -1;
    rmd = {};
    gameWLManager = {};
    bUpdateImageToBtn = false;
}
