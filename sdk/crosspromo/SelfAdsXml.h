#pragma once
// The catalogue document, read without touching anything else (so fuzzing can call it):
//
//   <GamesConfig>
//     <Version>3</Version>
//     <Games>
//       <AnyName><Name>…</Name><Pacakge>…</Pacakge><Icon>…</Icon><IconURL>…</IconURL>
//                <Image>…</Image><ImageURL>…</ImageURL><Weight>2.5</Weight></AnyName>
//     </Games>
//   </GamesConfig>
//
// A field is its element's whole inner text; other children of a game are ignored, a
// missing one leaves the field empty (weight 0), a repeated one overwrites. Every child of
// Games and of a game must be an element: a comment, bare text, CDATA or a processing
// instruction aborts the parse there, as does a Weight that is not a finite number. The
// games read before the failure are kept.
//
// The remote document comes from a network: texts over kMaxTextBytes are refused, and at
// most kMaxGames games are read. The reader never recurses, so nesting depth costs nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/crosspromo/SelfAd.h"

namespace SelfAdsXml {

inline constexpr size_t kMaxTextBytes = 256 * 1024;
inline constexpr size_t kMaxGames = 200;

struct Error {
    std::string type;      // short name of the kind of error ("XmlError", "FormatError", …)
    std::string message;
    std::string QualifiedType() const { return "QbSDK.SelfAds." + type; }
};

struct Games {
    std::vector<std::shared_ptr<SelfAd>> entries;   // in document order, up to a failure
    std::optional<Error> error;
};

// The games of a catalogue text.
Games Parse(std::string_view text);

struct Version {
    std::optional<int32_t> value;
    Error error;   // why there is no value
};
// The integer in GamesConfig/Version (white space around it and a leading sign allowed).
Version ReadVersion(std::string_view text);

}  // namespace SelfAdsXml
