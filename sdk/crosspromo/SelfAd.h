#pragma once
// One promoted game of the cross-promotion catalogue: a plain record made by the catalogue
// parser and owned by the manager's lists. Its weight interval [WeightStart, WeightEnd) is
// its share of the manager's cumulative weight line.
#include <memory>
#include <string>

class Sprite;

class SelfAd {
public:
    static constexpr const char* kImageFolder = "SelfAds/Image/";
    static constexpr const char* kDefaultIcon = "DefaultIcon";
    static constexpr const char* kDefaultImage1 = "DefaultImage1";
    static constexpr const char* kDefaultImage2 = "DefaultImage2";

    std::string Name;       // display name
    std::string Pacakge;    // store package id (spelled as the catalogue element is)
    std::string Icon;       // icon: a resource name (local) or a file name in the SDK folder (remote)
    std::string IconURL;    // where a remote icon is downloaded from
    std::string Image;      // large picture, named as Icon is
    std::string ImageURL;   // where a remote large picture is downloaded from
    float Weight = 0;       // relative chance of being drawn
    float WeightStart = 0;  // the entry's interval on the weight line, set when it is listed
    float WeightEnd = 0;
    bool IsRemote = false;  // from the remote catalogue: its pictures are downloaded files

    bool IsInWeight(float weight) const { return WeightStart <= weight && weight < WeightEnd; }

    // The icon, else "DefaultIcon"; none when neither loads.
    std::shared_ptr<Sprite> GetSpriteIcon() const;
    // The large picture, else `defaultImage` ("DefaultImage1" or "DefaultImage2").
    std::shared_ptr<Sprite> GetSpriteImage(const std::string& defaultImage) const;

    // A remote entry's picture is the file `fileName` in the SDK folder (a file that is not a
    // picture counts as missing); a local one's the resource under kImageFolder. Without
    // one, the default resource.
    static std::shared_ptr<Sprite> GetSprite(bool isRemote, const std::string& fileName,
                                             const std::string& defaultFileName);
};
