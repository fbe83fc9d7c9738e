/*
 * Loads the local and remote game catalogues, keeps the remote one up to date and draws games by
 * weight. Init parses the shipped text and then the saved remote text; a newer catalogue from
 * remote configuration later goes through HandleRemoteSelfGamesConfig, which saves it and rebuilds
 * the remote list. Both routes meet in ParsingXMLData, whose callbacks place each game on the
 * weight line and, for remote games, start the picture downloads. GetSelfAd then reads the two
 * lists, relying on the remote intervals starting where the local ones end.
 */
#include "sdk/crosspromo/SelfAdsMgr.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/math/NumberFormat.h"
#include "platform/math/Random.h"
#include "platform/render/Texture2D.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/crosspromo/StrongRandom.h"
#include "sdk/tools/FileMgr.h"
#include "sdk/tools/HttpDownload.h"
#include "sdk/tools/SdkTools.h"

using namespace QbSDK;

namespace {
const std::string kSelfAds = Name(EventType::SelfAds);

Ref<SelfAdsMgr>& Current() {
    static Ref<SelfAdsMgr> current;
    return current;
}

// typeid on the reference gives the thrown object's own class, so a runtime_error caught as
// std::exception is still reported as std::runtime_error. The demangled text is allocated with
// malloc, hence the copy into `name` before free; if demangling fails the raw name is used.
std::string QualifiedName(const std::exception& e) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(e).name();
    std::free(demangled);
    return name;
}

std::string Text(float value) { return NumberFormat::Float(value); }

void LogGame(const char* kind, const SelfAd& ad) {
    Debug::Log(std::string("SelfAds: ") + kind + "SelfAds: Name: " + ad.Name + " ,SelfAds: Pacakge: " + ad.Pacakge +
               " ,SelfAds: Icon: " + ad.Icon + " ,SelfAds: Image: " + ad.Image + " ,SelfAds: Weight: " + Text(ad.Weight));
}

// The saved catalogue's path; none (with the tools' error line) cannot happen for the fixed name.
std::string RemoteFilePath() { return SdkTools::PathForFile(SelfAdsMgr::kRemoteFileName).value_or(""); }
}  // namespace

SelfAdsMgr* SelfAdsMgr::Instance() {
    Ref<SelfAdsMgr>& current = Current();
    // Runs again whenever the Ref is empty, so a manager already in the scene is adopted before a
    // new one is created.
    if (!current) current = FindObjectOfType<SelfAdsMgr>(true);
    if (!current) {
        GameObject* go = GameObject::Create("SelfAdsMgr");
        DontDestroyOnLoad(go);
        current = go->AddComponent<SelfAdsMgr>();
    }
    return current.get();
}

void SelfAdsMgr::Install() {
    // Only the function is stored; the manager is found or created when the provider is called.
    SelfAdsLink::Provider = []() -> SelfAdsLink* { return SelfAdsMgr::Instance(); };
}

float SelfAdsMgr::TotalWeight() const {
    if (!RemoteSelfAdsList.empty()) return RemoteSelfAdsList.back()->WeightEnd;
    if (!SelfAdsList.empty()) return SelfAdsList.back()->WeightEnd;
    return 0;
}

// ---- loading ----

void SelfAdsMgr::Init() {
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitSelfAds)});
    try {
        // The local list must be filled first: the first remote entry takes its WeightStart from
        // the last local WeightEnd, and in the other order the intervals would overlap.
        ParsingLocalXMLData(Resources::LoadText(kLocalCatalogue));
        ParsingRemoteXMLData(GetLocalRemoteXmlData());
        // Success means that nothing was thrown. A malformed catalogue is reported by
        // ParsingXMLData through games.error and does not reach the catch below.
        Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitSelfAds), Name(Result::Success)});
    } catch (const std::exception& e) {
        Debug::Log(std::string("SelfAds: Init Error: ") + e.what());
        Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitSelfAds), Name(Result::Failed), QualifiedName(e)},
                         {2});
    }
}

bool SelfAdsMgr::IsOwnPackage(const SelfAd& ad) const {
    if (ad.Pacakge != SDKConfig::Instance()->PackageName()) return false;
    Debug::Log("SelfAds: SelfAd Pacakge Equals SDKConfig Package, package: " + ad.Pacakge);
    return true;
}

// Must run before the entry is pushed, because it reads the end of the last one listed. Local
// weights 10 and 20 give [0, 10) and [10, 30); a first remote entry of weight 5 then gets [30,
// 35).
void SelfAdsMgr::Place(SelfAd& ad, const List& list, const List* before) {
    if (!list.empty())
        ad.WeightStart = list.back()->WeightEnd;
    else if (before && !before->empty())
        ad.WeightStart = before->back()->WeightEnd;
    else
        ad.WeightStart = 0;
    ad.WeightEnd = ad.WeightStart + ad.Weight;
}

void SelfAdsMgr::ParsingLocalXMLData(const std::optional<std::string>& xmlData) {
    ParsingXMLData(
        xmlData,
        [this](std::shared_ptr<SelfAd> ad) {
            // Skipped before Place, so the app's own entry leaves no gap in the weight line.
            if (IsOwnPackage(*ad)) return;
            Place(*ad, SelfAdsList, nullptr);
            SelfAdsList.push_back(ad);
            LogGame("Local Game:  ,", *ad);
        },
        {});
}

void SelfAdsMgr::ParsingRemoteXMLData(const std::optional<std::string>& xmlData) {
    // Cleared even when there is no text, so a missing saved catalogue leaves the remote list
    // empty. A unit still showing a removed game keeps it alive through its shared_ptr.
    RemoteSelfAdsList.clear();
    ParsingXMLData(
        xmlData,
        [this](std::shared_ptr<SelfAd> ad) {
            if (IsOwnPackage(*ad)) return;
            Place(*ad, RemoteSelfAdsList, &SelfAdsList);
            ad->IsRemote = true;
            RemoteSelfAdsList.push_back(ad);
            LogGame("Remote Game: ,", *ad);
        },
        [this] { DownloadRemoteData(); });
}

void SelfAdsMgr::ParsingXMLData(const std::optional<std::string>& xmlData,
                                const std::function<void(std::shared_ptr<SelfAd>)>& addSelfAdToList,
                                const std::function<void()>& parseComplete) {
    if (!xmlData) return;
    SelfAdsXml::Games games = SelfAdsXml::Parse(*xmlData);
    // Entries are handed over before the error is looked at, so games returned along with an error
    // are still listed; only `parseComplete`, and with it the remote downloads, is skipped.
    for (auto& ad : games.entries)
        if (addSelfAdToList) addSelfAdToList(std::move(ad));
    if (games.error) {
        Debug::Log("SelfAds: " + games.error->message);
        Analytics::Event({kSelfAds, Name(SelfAdsEnum::ParsingXMLData), Name(Result::Failed), games.error->QualifiedType()},
                         {2});
        return;
    }
    if (parseComplete) parseComplete();
}

std::optional<std::string> SelfAdsMgr::GetLocalRemoteXmlData() {
    std::string path = RemoteFilePath();
    if (!FileMgr::Exists(path)) {
        Debug::LogWarning("SelfAds: " + path + " File Not Exist");
        return std::nullopt;
    }
    std::optional<FileMgr::Bytes> bytes = FileMgr::ReadFile(path);
    if (!bytes) {
        Debug::Log("SelfAds: could not read " + path);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Returns -1 when nothing is saved or the saved text has no readable version, so that a delivered
// catalogue of version 0 or higher counts as newer.
int32_t SelfAdsMgr::CurRemoteSelfAdsXMLDataVersion() {
    std::optional<std::string> saved = GetLocalRemoteXmlData();
    if (!saved) return -1;
    SelfAdsXml::Version version = SelfAdsXml::ReadVersion(*saved);
    if (!version.value) {
        Debug::Log("SelfAds: " + version.error.message);
        return -1;
    }
    return *version.value;
}

// For delivered text. The -1 returned on failure cannot beat a saved version of -1 or more, so
// unreadable text is dropped by HandleRemoteSelfGamesConfig. Unlike a failure in the saved file,
// this one is also sent to analytics.
int32_t SelfAdsMgr::GetSelfAdsXMLDataVersion(const std::string& xmlData) {
    SelfAdsXml::Version version = SelfAdsXml::ReadVersion(xmlData);
    if (version.value) return *version.value;
    Debug::Log("SelfAds: " + version.error.message);
    Analytics::Event({kSelfAds, Name(SelfAdsEnum::GetSelfAdsXMLDataVersion), Name(Result::Failed), version.error.type}, {2});
    return -1;
}

void SelfAdsMgr::SaveRemoteSelfAdsXMLData(const std::string& remoteXmlData) {
    std::string path = RemoteFilePath();
    if (!FileMgr::SaveFile(FileMgr::Bytes(remoteXmlData.begin(), remoteXmlData.end()), path))
        Debug::Log("SelfAds: could not save " + path);
}

void SelfAdsMgr::HandleRemoteSelfGamesConfig(const std::optional<std::string>& remoteSelfGamesConfig) {
    if (!remoteSelfGamesConfig || remoteSelfGamesConfig->empty()) return;
    const std::string& text = *remoteSelfGamesConfig;
    int32_t cur = CurRemoteSelfAdsXMLDataVersion();
    Debug::Log("SelfAds: curRemoteSelfAdsXMLDataVersion: " + std::to_string(cur));
    int32_t remote = GetSelfAdsXMLDataVersion(text);
    Debug::Log("SelfAds: remoteSelfAdsXMLDataVersion: " + std::to_string(remote));
    // An equal version changes nothing: with 3 saved, a delivered 3 is ignored and a 4 replaces
    // it.
    if (cur >= remote) return;
    Analytics::Event({kSelfAds, Name(SelfAdsEnum::UpdateRemoteSelfAdsXMLData), std::to_string(remote)});
    // A failed save is only logged, and the new catalogue is still parsed and used for this run.
    SaveRemoteSelfAdsXMLData(text);
    ParsingRemoteXMLData(text);
}

void SelfAdsMgr::DownloadRemoteData() {
    try {
        // An exception ends the loop, so the entries after it get no download in this pass.
        for (const auto& ad : RemoteSelfAdsList) {
            StartDownload(ad->Icon, ad->IconURL);
            StartDownload(ad->Image, ad->ImageURL);
        }
    } catch (const std::exception& e) {
        Debug::Log(std::string("SelfAds: ") + e.what());
        Analytics::Event({kSelfAds, Name(SelfAdsEnum::DownloadRemoteData), Name(Result::Failed), QualifiedName(e)}, {2});
    }
}

void SelfAdsMgr::StartDownload(const std::string& fileName, const std::string& url) {
    if (url.empty()) return;
    // The file name comes from the catalogue, so it has to pass PathForFile before it is used as a
    // place to write.
    std::optional<std::string> path = SdkTools::PathForFile(fileName);
    if (!path) {
        Debug::LogWarning("SelfAds: refused picture file name \"" + fileName + "\" of " + url);
        return;
    }
    // Decided by file name alone: a new picture at a changed URL is fetched only if the catalogue
    // also gives it a new name.
    if (FileMgr::Exists(*path)) return;
    if (!Application::IsWebLink(url)) {
        Debug::LogWarning("SelfAds: refused picture address " + url + ": not http or https");
        return;
    }
    HttpDownload::Limits limits{kMaxPictureBytes, kPictureTimeOutSeconds};
    // The callback runs when the download ends, after this method may have returned, so it holds
    // its own copy of the path. GetSprite finds the saved file the next time it is asked.
    StartCoroutine(HttpDownload::GetData(
        url,
        [target = *path](std::optional<HttpDownload::Bytes> bytes) {
            if (!bytes) return;
            // A picture that does not decode would stand in the way of a good one later.
            if (!Texture2D::FromBytes(*bytes)) {
                Debug::LogWarning("SelfAds: " + target + " not saved: the download is not a picture");
                return;
            }
            FileMgr::SaveFile(*bytes, target);
        },
        limits));
}

// ---- choosing ----

int32_t SelfAdsMgr::GetRandomSeed() {
    uint8_t b[4];
    StrongRandom::Current().Fill4(b);
    // Each byte is widened to uint32_t before its shift, so b[3] << 24 cannot run into the sign
    // bit of an int. Bytes 1, 2, 0, 0 give 1 + 512 = 513; four bytes of 255 give -1.
    uint32_t v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return static_cast<int32_t>(v);
}

std::shared_ptr<SelfAd> SelfAdsMgr::GetSelfAd(const std::string& package) {
    for (const auto& ad : SelfAdsList)
        if (ad->Pacakge == package) {
            Debug::Log("SelfAds: Get Self Ad:" + ad->Name + " at Local Config");
            return ad;
        }
    for (const auto& ad : RemoteSelfAdsList)
        if (ad->Pacakge == package) {
            Debug::Log("SelfAds: Get Self Ad:" + ad->Name + " at Remote Config");
            return ad;
        }
    return nullptr;
}

// Tries one name from `configAds`, then falls back to the weighted draw, and returns null only
// when both lists are empty.
std::shared_ptr<SelfAd> SelfAdsMgr::GetSelfAd(const ConfigAds& configAds) {
    if (!configAds.empty()) {
        Random::Stream pick(static_cast<uint32_t>(GetRandomSeed()));
        // A single pick with no second try: with two names of which one is not listed, about half
        // the calls end in the weighted draw. A name given twice is twice as likely to be picked.
        const std::string& package = configAds[static_cast<size_t>(pick.Range(0, static_cast<int32_t>(configAds.size())))];
        if (auto ad = GetSelfAd(package)) return ad;
    }
    float total = TotalWeight();
    Debug::Log("SelfAds: TotalWeight:" + Text(total));
    Random::Stream draw(static_cast<uint32_t>(GetRandomSeed()));
    // The total's fraction cannot be drawn; a total beyond the integers draws from all of them.
    int32_t n = total >= 2147483647.0f ? INT32_MAX : static_cast<int32_t>(total);
    // A total below 1 gives n = 0 and r = 0 without asking for a number from an empty range.
    // Otherwise an entry's chance is the count of integers in its interval divided by n: weights
    // 10, 20 and 5 give n = 35, and r = 30 falls in the third, [30, 35).
    int32_t r = n > 0 ? draw.Range(0, n) : 0;
    Debug::Log("SelfAds: Random Weight Value:" + std::to_string(r));
    for (const auto& ad : SelfAdsList)
        if (ad->IsInWeight(static_cast<float>(r))) {
            Debug::Log("SelfAds: Get Self Ad:" + ad->Name + " at Local Config");
            return ad;
        }
    for (const auto& ad : RemoteSelfAdsList)
        if (ad->IsInWeight(static_cast<float>(r))) {
            Debug::Log("SelfAds: Get Self Ad:" + ad->Name + " at Remote Config");
            return ad;
        }
    // Reached when no interval holds r, for example when all weights are 0 and each interval is
    // the empty [0, 0).
    if (!SelfAdsList.empty()) return SelfAdsList.front();
    if (!RemoteSelfAdsList.empty()) return RemoteSelfAdsList.front();
    return nullptr;
}

void SelfAdsMgr::OpenSelfAdMarket() {
    // Called without names, so this is the weighted draw over both catalogues.
    if (auto ad = GetSelfAd()) SdkTools::Download(ad->Pacakge);
}
