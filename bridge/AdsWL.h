#pragma once
// The legacy promotion feed: asks the promotion server for the studio's other games (a
// JSON reply wrapping a "game" XML catalogue), keeps the catalogue in "WL.wat" in the SDK's
// folder and downloads each game's picture there under its file name.
//
// Everything from the server is outside input: the reply and each picture have a size cap
// and a time-out, only http(s) addresses are fetched, a file name must be a plain name in
// the SDK's folder (else it is refused with a log line), and a picture that does not
// decode (or claims more than kMaxPictureSide pixels a side) is treated as missing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bridge/GameWLManager.h"
#include "bridge/RMD.h"
#include "platform/core/Routine.h"

class Texture2D;

class AdsWL {
public:
    static constexpr const char* kPath = "/Orvel/OrvelWL";
    static constexpr const char* kCatalogueFile = "WL.wat";
    static constexpr size_t kMaxReplyBytes = 256u << 10;
    static constexpr int kReplyTimeoutSeconds = 10;
    static constexpr size_t kMaxPictureBytes = 2u << 20;
    static constexpr int kPictureTimeoutSeconds = 15;
    static constexpr int kMaxPictureSide = 2048;

    static inline bool bTest = false;
    static inline int32_t ret = -1;                // the last reply's rc
    static inline RMD rmd;                         // the last reply
    static inline GameWLManager gameWLManager;     // the catalogue, for the whole process
    static inline bool bUpdateImageToBtn = false;  // a picture arrived: the buttons reload theirs

    // The server's address with the feed's path; empty when no server is set.
    static std::string Server();
    // The request's JSON text, from the package name, the language, the catalogue's version
    // and the screen's shape.
    static std::string RequestBody();
    // Posts the request and hands the answer to HandleReply (a transport error is logged
    // and ends it).
    static Routine Request();
    // A reply's text: parsed and logged; with rc 0 the catalogue takes its games, "WL.wat"
    // is replaced and the pictures are downloaded. Anything else changes nothing.
    static void HandleReply(const std::string& text);

    // "WL.wat" read into the catalogue, when it exists; false otherwise.
    static bool LoadSavedCatalogue();
    // Every game's picture from its file, scaled by the screen's scales; a game whose file
    // is missing, refused or not a picture is left without one (logged).
    static void LoadPictures(float xScale, float yScale);
    // The picture in a file of the SDK's folder; null when refused, missing or undecodable.
    static std::shared_ptr<Texture2D> LoadPicture(const std::string& filename);
    // Starts the download of every game's picture.
    static void DownloadPictures();

    // Forgets the catalogue and the last reply (tests, a new session).
    static void Reset();
};
