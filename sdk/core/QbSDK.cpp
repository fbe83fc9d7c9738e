/*
 * Turns the SDK's enumerators into the words used in analytics event names. The overloads share
 * one name and the argument's enum type picks the table, so callers need no separate function per
 * enum. Each returns a string literal, which callers may keep and must not free, and an empty
 * string for a value that has no enumerator. The functions hold no state and do not call each
 * other.
 */
#include "sdk/core/QbSDK.h"

namespace QbSDK {

// The numbering skips 2, so a number cast to EventType needs care: 3 gives "Firebase", 2 gives the
// empty string.
const char* Name(EventType value) {
    switch (value) {
        case EventType::InitSDK: return "InitSDK";
        case EventType::AD: return "AD";
        case EventType::Firebase: return "Firebase";
        case EventType::SelfAds: return "SelfAds";
        case EventType::FireMgr: return "FireMgr";
        case EventType::HttpDownload: return "HttpDownload";
        case EventType::Other: return "Other";
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new enumerator lacks a case; the same holds for the tables below.
    return "";
}

// The number 4 is unused here: 3 gives "InitFirebase", 5 gives "InitADMgr", and 4 gives the empty
// string.
const char* Name(InitSDKEnum value) {
    switch (value) {
        case InitSDKEnum::All: return "All";
        case InitSDKEnum::InitAppConfig: return "InitAppConfig";
        case InitSDKEnum::InitSelfAds: return "InitSelfAds";
        case InitSDKEnum::InitFirebase: return "InitFirebase";
        case InitSDKEnum::InitADMgr: return "InitADMgr";
        case InitSDKEnum::InitSDKFirst: return "InitSDKFirst";
    }
    return "";
}

// "Success" and "Failed" are also words of HttpDownloadEnum, so the text alone does not tell which
// enum it came from.
const char* Name(Result value) {
    switch (value) {
        case Result::Success: return "Success";
        case Result::Failed: return "Failed";
        case Result::TimeOut: return "TimeOut";
        case Result::ConfigFileIsNull: return "ConfigFileIsNull";
    }
    return "";
}

// Covers the reporting steps, not QbSDK::Ad::AdState, which has its own table. The spelling of
// "IsEUAccpetPAds" is part of the event name and has to stay.
const char* Name(AdState value) {
    switch (value) {
        case AdState::Create: return "Create";
        case AdState::RequestAd: return "RequestAd";
        case AdState::TriggerShow: return "TriggerShow";
        case AdState::Show: return "Show";
        case AdState::Hide: return "Hide";
        case AdState::RequestAdTimeOut: return "RequestAdTimeOut";
        case AdState::CanRequestAd: return "CanRequestAd";
        case AdState::LoadAds: return "LoadAds";
        case AdState::Locate: return "Locate";
        case AdState::IsEUAccpetPAds: return "IsEUAccpetPAds";
    }
    return "";
}

// Several words, such as "OnAdLoaded" and "OnAdClosed", also occur in the table for
// QbSDK::Ad::AdState, but the enums are separate types and their numbers are not interchangeable.
const char* Name(OnAdState value) {
    switch (value) {
        case OnAdState::OnAdLoaded: return "OnAdLoaded";
        case OnAdState::OnAdFailedToLoad: return "OnAdFailedToLoad";
        case OnAdState::OnAdOpening: return "OnAdOpening";
        case OnAdState::OnAdClosed: return "OnAdClosed";
        case OnAdState::OnPaidEvent: return "OnPaidEvent";
        case OnAdState::OnAdFailedToShow: return "OnAdFailedToShow";
        case OnAdState::OnAdDidRecordImpression: return "OnAdDidRecordImpression";
        case OnAdState::OnUserEarnedReward: return "OnUserEarnedReward";
        case OnAdState::OnAdClick: return "OnAdClick";
    }
    return "";
}

const char* Name(OtherEnum value) {
    switch (value) {
        case OtherEnum::Download: return "Download";
        case OtherEnum::ShareOther: return "ShareOther";
        case OtherEnum::Rate: return "Rate";
    }
    return "";
}

const char* Name(HttpDownloadEnum value) {
    switch (value) {
        case HttpDownloadEnum::Success: return "Success";
        case HttpDownloadEnum::Failed: return "Failed";
    }
    return "";
}

const char* Name(FireMgrEnum value) {
    switch (value) {
        case FireMgrEnum::ReadFile: return "ReadFile";
        case FireMgrEnum::SaveFile: return "SaveFile";
    }
    return "";
}

// The words follow the enumerators letter for letter, so renaming an enumerator must not carry
// over into its string.
const char* Name(SelfAdsEnum value) {
    switch (value) {
        case SelfAdsEnum::ShowSelfAd: return "ShowSelfAd";
        case SelfAdsEnum::ShowMoreSelfAd: return "ShowMoreSelfAd";
        case SelfAdsEnum::UpdateRemoteSelfAdsXMLData: return "UpdateRemoteSelfAdsXMLData";
        case SelfAdsEnum::GetSelfAdsXMLDataVersion: return "GetSelfAdsXMLDataVersion";
        case SelfAdsEnum::ParsingXMLData: return "ParsingXMLData";
        case SelfAdsEnum::DownloadRemoteData: return "DownloadRemoteData";
        case SelfAdsEnum::ShowSelfAdReward: return "ShowSelfAdReward";
        case SelfAdsEnum::ShowSelfFullAd: return "ShowSelfFullAd";
        case SelfAdsEnum::ShowSelfFullCenterAd: return "ShowSelfFullCenterAd";
        case SelfAdsEnum::ShowBannerSelfAdCanvas: return "ShowBannerSelfAdCanvas";
        case SelfAdsEnum::ShowSelfAdBanner: return "ShowSelfAdBanner";
        case SelfAdsEnum::ShowSelfAdIcon: return "ShowSelfAdIcon";
        case SelfAdsEnum::Click: return "Click";
    }
    return "";
}

const char* Name(FirebaseEnum value) {
    switch (value) {
        case FirebaseEnum::FetchData: return "FetchData";
        case FirebaseEnum::GetValue: return "GetValue";
        case FirebaseEnum::FetchComplete: return "FetchComplete";
    }
    return "";
}

}  // namespace QbSDK
