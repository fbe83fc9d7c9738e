#pragma once
// The SDK's enumerations. Their value names are the words of analytics event names, so the
// words (and their spelling) must not change.
namespace QbSDK {

enum class EventType { InitSDK = 0, AD = 1, Firebase = 3, SelfAds = 4, FireMgr = 5, HttpDownload = 6, Other = 7 };

enum class InitSDKEnum { All = 0, InitAppConfig = 1, InitSelfAds = 2, InitFirebase = 3, InitADMgr = 5, InitSDKFirst = 6 };

enum class Result { Success = 0, Failed = 1, TimeOut = 2, ConfigFileIsNull = 3 };

// Steps of an advertisement as analytics reports them (the unit state machine is QbSDK::Ad::AdState).
enum class AdState {
    Create = 0,
    RequestAd = 1,
    TriggerShow = 2,
    Show = 3,
    Hide = 4,
    RequestAdTimeOut = 5,
    CanRequestAd = 6,
    LoadAds = 7,
    Locate = 8,
    IsEUAccpetPAds = 9,
};

// Callbacks of the advertising network.
enum class OnAdState {
    OnAdLoaded = 0,
    OnAdFailedToLoad = 1,
    OnAdOpening = 2,
    OnAdClosed = 3,
    OnPaidEvent = 4,
    OnAdFailedToShow = 5,
    OnAdDidRecordImpression = 6,
    OnUserEarnedReward = 7,
    OnAdClick = 8,
};

enum class OtherEnum { Download = 0, ShareOther = 1, Rate = 2 };

enum class HttpDownloadEnum { Success = 0, Failed = 1 };

enum class FireMgrEnum { ReadFile = 0, SaveFile = 1 };

enum class SelfAdsEnum {
    ShowSelfAd = 0,
    ShowMoreSelfAd = 1,
    UpdateRemoteSelfAdsXMLData = 2,
    GetSelfAdsXMLDataVersion = 3,
    ParsingXMLData = 4,
    DownloadRemoteData = 5,
    ShowSelfAdReward = 6,
    ShowSelfFullAd = 7,
    ShowSelfFullCenterAd = 8,
    ShowBannerSelfAdCanvas = 9,
    ShowSelfAdBanner = 10,
    ShowSelfAdIcon = 11,
    Click = 12,
};

enum class FirebaseEnum { FetchData = 0, GetValue = 1, FetchComplete = 2 };

const char* Name(EventType value);
const char* Name(InitSDKEnum value);
const char* Name(Result value);
const char* Name(AdState value);
const char* Name(OnAdState value);
const char* Name(OtherEnum value);
const char* Name(HttpDownloadEnum value);
const char* Name(FireMgrEnum value);
const char* Name(SelfAdsEnum value);
const char* Name(FirebaseEnum value);

}  // namespace QbSDK
