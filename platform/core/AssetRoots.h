#pragma once
// Where the game's assets are. An installed game keeps them beside its program
// (`<prefix>/bin/rushlane` reads `<prefix>/share/rushlane`, generated and packaged assets
// together), so the installed tree can move as a whole. A development build finds
// neither there and reads the build tree's generated assets and the source tree's
// packaged ones. RUSHLANE_ASSETS names the generated (first searched) folder instead.
#include <optional>
#include <string>

namespace AssetRoots {
// `<folder of the running program>/../share/rushlane` when that folder exists.
std::optional<std::string> Installed();
// The folder searched first: RUSHLANE_ASSETS, else the installed folder, else the
// build tree's generated assets.
std::string Generated();
// The folder searched after it: the installed folder, else the source tree's assets.
std::string Packaged();
}  // namespace AssetRoots
