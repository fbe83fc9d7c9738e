#pragma once
// Names and sizes of the generated map-selection pictures, under the assets' "Sprites/"
// folder: "MapTile" + map id and "MapLoad" + map id, then the icons.
namespace MapPictureSizes {
inline constexpr const char* kTilePrefix = "MapTile";
inline constexpr const char* kLoadPrefix = "MapLoad";
inline constexpr int kTileW = 270, kTileH = 360;   // 3:4, the map tiles
inline constexpr int kLoadW = 854, kLoadH = 480;   // the phone screen, the loader
inline constexpr int kIcon = 64;                   // coin, lock, video
inline constexpr int kShutterW = 128, kShutterH = 128;
}  // namespace MapPictureSizes
