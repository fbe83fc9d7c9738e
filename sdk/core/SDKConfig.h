/*
 * Holds the settings in private fields behind virtual getter/setter pairs, with the defaults
 * filled in as the object is built. Selectors such as BannerID1() are not virtual: they ask
 * IsTest() and then call the t_ or r_ getter, so a subclass's override reaches them without their
 * being redefined. Instance() hands out one shared object and Reset() puts another in its place,
 * so a holder of the earlier pointer goes on reading the earlier object. A change has to be made
 * before a reader that takes the value once has taken it.
 */
#pragma once
// The SDK's configuration: advertisement unit ids, banner layout, what loads at start and on
// close, timed-reload periods and links. Every property is a getter/setter pair a game's
// SDKConfigImp may override (keeping its own value). Each unit id exists as a release value
// (r_) and a test value (t_); the identifier properties read the test value while IsTest.
//
// Values are taken where objects are made (the advertisement manager reads the layout and
// unit lists once, at its start); links and PackageName are read at each use.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/ScreenOrientation.h"

// A subclass that replaces a property has to override both halves of the pair. The setter here
// writes this class's private field, which an overriding getter does not read, and declaring one
// overload in the subclass hides the other from calls made through the subclass type.
class SDKConfig {
public:
    // An advertisement unit id; none when the format has no unit.
    using UnitId = std::optional<std::string>;

    // The configuration singleton, made as the game's SDKConfigImp on first use.
    static std::shared_ptr<SDKConfig> Instance();
    // A fresh SDKConfigImp in its place: every change made at run time is gone (IsTest too).
    static void Reset();

    virtual ~SDKConfig() = default;

    // Asked again on each identifier lookup, so a change switches the selectors below at once. Ids
    // already copied out stay as they were.
    virtual bool IsTest() const { return m_IsTest; }
    virtual void IsTest(bool value) { m_IsTest = value; }
    virtual std::string Url_Privacy() const { return m_Url_Privacy; }
    virtual void Url_Privacy(const std::string& value) { m_Url_Privacy = value; }
    virtual std::string ServiceLink() const { return m_ServiceLink; }
    virtual void ServiceLink(const std::string& value) { m_ServiceLink = value; }
    virtual ScreenOrientation AppOpenScreenOrientation() const { return m_AppOpenScreenOrientation; }
    virtual void AppOpenScreenOrientation(ScreenOrientation value) { m_AppOpenScreenOrientation = value; }
    // The release and test halves are set independently: writing the release id while IsTest() is
    // true changes nothing in what BannerID1() returns until the flag is turned off.
    virtual UnitId r_BannerID1() const { return m_r_BannerID1; }
    virtual void r_BannerID1(const UnitId& value) { m_r_BannerID1 = value; }
    virtual UnitId t_BannerID1() const { return m_t_BannerID1; }
    virtual void t_BannerID1(const UnitId& value) { m_t_BannerID1 = value; }
    virtual UnitId r_BannerID2_1() const { return m_r_BannerID2_1; }
    virtual void r_BannerID2_1(const UnitId& value) { m_r_BannerID2_1 = value; }
    virtual UnitId t_BannerID2_1() const { return m_t_BannerID2_1; }
    virtual void t_BannerID2_1(const UnitId& value) { m_t_BannerID2_1 = value; }
    virtual UnitId r_OpenAdID1() const { return m_r_OpenAdID1; }
    virtual void r_OpenAdID1(const UnitId& value) { m_r_OpenAdID1 = value; }
    virtual UnitId t_OpenAdID1() const { return m_t_OpenAdID1; }
    virtual void t_OpenAdID1(const UnitId& value) { m_t_OpenAdID1 = value; }
    virtual UnitId r_InterstitialAdID1() const { return m_r_InterstitialAdID1; }
    virtual void r_InterstitialAdID1(const UnitId& value) { m_r_InterstitialAdID1 = value; }
    virtual UnitId t_InterstitialAdID1() const { return m_t_InterstitialAdID1; }
    virtual void t_InterstitialAdID1(const UnitId& value) { m_t_InterstitialAdID1 = value; }
    virtual UnitId r_RewardedAdID1() const { return m_r_RewardedAdID1; }
    virtual void r_RewardedAdID1(const UnitId& value) { m_r_RewardedAdID1 = value; }
    virtual UnitId t_RewardedAdID1() const { return m_t_RewardedAdID1; }
    virtual void t_RewardedAdID1(const UnitId& value) { m_t_RewardedAdID1 = value; }
    virtual UnitId r_SelfAds_BannerID() const { return m_r_SelfAds_BannerID; }
    virtual void r_SelfAds_BannerID(const UnitId& value) { m_r_SelfAds_BannerID = value; }
    virtual UnitId t_SelfAds_BannerID() const { return m_t_SelfAds_BannerID; }
    virtual void t_SelfAds_BannerID(const UnitId& value) { m_t_SelfAds_BannerID = value; }
    virtual UnitId r_SelfAds_InterstitialAdID() const { return m_r_SelfAds_InterstitialAdID; }
    virtual void r_SelfAds_InterstitialAdID(const UnitId& value) { m_r_SelfAds_InterstitialAdID = value; }
    virtual UnitId t_SelfAds_InterstitialAdID() const { return m_t_SelfAds_InterstitialAdID; }
    virtual void t_SelfAds_InterstitialAdID(const UnitId& value) { m_t_SelfAds_InterstitialAdID = value; }
    virtual UnitId r_SelfAds_RewardAdID() const { return m_r_SelfAds_RewardAdID; }
    virtual void r_SelfAds_RewardAdID(const UnitId& value) { m_r_SelfAds_RewardAdID = value; }
    virtual UnitId t_SelfAds_RewardAdID() const { return m_t_SelfAds_RewardAdID; }
    virtual void t_SelfAds_RewardAdID(const UnitId& value) { m_t_SelfAds_RewardAdID = value; }
    virtual std::string r_PackageName() const { return m_r_PackageName; }
    virtual void r_PackageName(const std::string& value) { m_r_PackageName = value; }
    virtual std::string t_PackageName() const { return m_t_PackageName; }
    virtual void t_PackageName(const std::string& value) { m_t_PackageName = value; }
    // The properties ending in _2 have fields of their own, so a setter for one banner leaves the
    // other banner's layout and loading choices alone.
    virtual bool IsBannerLoadedShow() const { return m_IsBannerLoadedShow; }
    virtual void IsBannerLoadedShow(bool value) { m_IsBannerLoadedShow = value; }
    virtual bool IsBannerLoadedShow_2() const { return m_IsBannerLoadedShow_2; }
    virtual void IsBannerLoadedShow_2(bool value) { m_IsBannerLoadedShow_2 = value; }
    // Returned by value, so altering the result does not alter the configuration; that takes the
    // setter.
    virtual AdSize BannerSize() const { return m_BannerSize; }
    virtual void BannerSize(const AdSize& value) { m_BannerSize = value; }
    virtual AdSize BannerSize_2() const { return m_BannerSize_2; }
    virtual void BannerSize_2(const AdSize& value) { m_BannerSize_2 = value; }
    virtual AdPosition BannerAdPosition() const { return m_BannerAdPosition; }
    virtual void BannerAdPosition(AdPosition value) { m_BannerAdPosition = value; }
    virtual AdPosition BannerAdPosition_2() const { return m_BannerAdPosition_2; }
    virtual void BannerAdPosition_2(AdPosition value) { m_BannerAdPosition_2 = value; }
    virtual bool IsLoadBanner_AtStartGame() const { return m_IsLoadBanner_AtStartGame; }
    virtual void IsLoadBanner_AtStartGame(bool value) { m_IsLoadBanner_AtStartGame = value; }
    virtual bool IsLoadBanner_AtStartGame_2() const { return m_IsLoadBanner_AtStartGame_2; }
    virtual void IsLoadBanner_AtStartGame_2(bool value) { m_IsLoadBanner_AtStartGame_2 = value; }
    virtual bool IsLoadInterstitial_AtStartGame() const { return m_IsLoadInterstitial_AtStartGame; }
    virtual void IsLoadInterstitial_AtStartGame(bool value) { m_IsLoadInterstitial_AtStartGame = value; }
    virtual bool IsLoadReward_AtStartGame() const { return m_IsLoadReward_AtStartGame; }
    virtual void IsLoadReward_AtStartGame(bool value) { m_IsLoadReward_AtStartGame = value; }
    virtual bool IsLoadInterstitial_AtClose() const { return m_IsLoadInterstitial_AtClose; }
    virtual void IsLoadInterstitial_AtClose(bool value) { m_IsLoadInterstitial_AtClose = value; }
    virtual bool IsLoadReward_AtClose() const { return m_IsLoadReward_AtClose; }
    virtual void IsLoadReward_AtClose(bool value) { m_IsLoadReward_AtClose = value; }
    // The period is stored and returned as given, zero and negative values included.
    virtual float Interstitial_LoadAd_Time() const { return m_Interstitial_LoadAd_Time; }
    virtual void Interstitial_LoadAd_Time(float value) { m_Interstitial_LoadAd_Time = value; }
    virtual float Reward_LoadAd_Time() const { return m_Reward_LoadAd_Time; }
    virtual void Reward_LoadAd_Time(float value) { m_Reward_LoadAd_Time = value; }
    virtual float AppOpen_LoadAd_Time() const { return m_AppOpen_LoadAd_Time; }
    virtual void AppOpen_LoadAd_Time(float value) { m_AppOpen_LoadAd_Time = value; }

    // The identifier in use: the test value while IsTest, else the release value.
    UnitId BannerID1() const { return IsTest() ? t_BannerID1() : r_BannerID1(); }
    // With IsTest() false this gives none until r_BannerID2_1 is set, as neither this class nor
    // SDKConfigImp supplies a release default. With IsTest() true it gives the t_ value.
    UnitId BannerID2_1() const { return IsTest() ? t_BannerID2_1() : r_BannerID2_1(); }
    // For SDKConfigImp the release branch is none until an id is set, so a caller has to test the
    // optional before reading it.
    UnitId OpenAdID1() const { return IsTest() ? t_OpenAdID1() : r_OpenAdID1(); }
    UnitId InterstitialAdID1() const { return IsTest() ? t_InterstitialAdID1() : r_InterstitialAdID1(); }
    UnitId RewardedAdID1() const { return IsTest() ? t_RewardedAdID1() : r_RewardedAdID1(); }
    // With the defaults both branches give "SelfAd_Banner"; IsTest() makes a difference only once
    // one of the two has been set to something else.
    UnitId SelfAds_BannerID() const { return IsTest() ? t_SelfAds_BannerID() : r_SelfAds_BannerID(); }
    UnitId SelfAds_InterstitialAdID() const {
        return IsTest() ? t_SelfAds_InterstitialAdID() : r_SelfAds_InterstitialAdID();
    }
    // The selector is spelled RewardedAdID while the pair it reads is spelled RewardAdID, so a
    // search for one name does not find the other.
    UnitId SelfAds_RewardedAdID() const { return IsTest() ? t_SelfAds_RewardAdID() : r_SelfAds_RewardAdID(); }
    // The app's package id as the cross-promotion catalogue knows it.
    std::string PackageName() const { return IsTest() ? t_PackageName() : r_PackageName(); }

protected:
    // A text of the SDK's own defaults in the settings ("" when missing).
    static std::string Setting(const char* key);

private:
    // Release ids are the starting choice. SDKMgr::InitAppConfig() sets the flag from
    // appConfig.json and leaves it alone when that file cannot be read or parsed.
    bool m_IsTest = false;
    // Setting() is static and depends on no other member, so it can run in these initialisers.
    // They run for each new object: Reset() looks the settings up again, and the base values are
    // looked up even for properties that SDKConfigImp overrides.
    std::string m_Url_Privacy = Setting("Url_Privacy");
    std::string m_ServiceLink = Setting("ServiceLink");
    ScreenOrientation m_AppOpenScreenOrientation = ScreenOrientation::LandscapeLeft;
    // Release ids start as none here, to be supplied by an override or a setter.
    UnitId m_r_BannerID1 = std::nullopt;
    // Setting() returns a string, so a t_ id starts out holding a value even when the setting is
    // missing. Code that must notice a missing one has to look for empty text, not for none.
    UnitId m_t_BannerID1 = Setting("t_BannerID1");
    UnitId m_r_BannerID2_1 = std::nullopt;
    UnitId m_t_BannerID2_1 = Setting("t_BannerID2_1");
    UnitId m_r_OpenAdID1 = std::nullopt;
    UnitId m_t_OpenAdID1 = Setting("t_OpenAdID1");
    UnitId m_r_InterstitialAdID1 = std::nullopt;
    UnitId m_t_InterstitialAdID1 = Setting("t_InterstitialAdID1");
    UnitId m_r_RewardedAdID1 = std::nullopt;
    UnitId m_t_RewardedAdID1 = Setting("t_RewardedAdID1");
    // The cross-promotion ids are literals, so they need no entry in the settings.
    UnitId m_r_SelfAds_BannerID = "SelfAd_Banner";
    UnitId m_t_SelfAds_BannerID = "SelfAd_Banner";
    UnitId m_r_SelfAds_InterstitialAdID = "SelfAd_Inters";
    UnitId m_t_SelfAds_InterstitialAdID = "SelfAd_Inters";
    UnitId m_r_SelfAds_RewardAdID = "SelfAd_Reward";
    UnitId m_t_SelfAds_RewardAdID = "SelfAd_Reward";
    // Package ids are plain strings, not UnitId: a missing one reads as "" and there is no none to
    // test for.
    std::string m_r_PackageName = Setting("r_PackageName");
    std::string m_t_PackageName = Setting("t_PackageName");
    bool m_IsBannerLoadedShow = true;
    bool m_IsBannerLoadedShow_2 = false;
    AdSize m_BannerSize = AdSize::Banner;
    AdSize m_BannerSize_2 = AdSize::MediumRectangle;
    // SDKConfigImp overrides the first position with Top and leaves the second alone, so in that
    // class both getters start at Top.
    AdPosition m_BannerAdPosition = AdPosition::Bottom;
    AdPosition m_BannerAdPosition_2 = AdPosition::Top;
    bool m_IsLoadBanner_AtStartGame = true;
    bool m_IsLoadBanner_AtStartGame_2 = true;
    bool m_IsLoadInterstitial_AtStartGame = true;
    bool m_IsLoadReward_AtStartGame = true;
    // Independent of the AtStartGame flags: turning off loading at start leaves loading after a
    // close switched on.
    bool m_IsLoadInterstitial_AtClose = true;
    bool m_IsLoadReward_AtClose = true;
    float m_Interstitial_LoadAd_Time = 20.0f;
    float m_Reward_LoadAd_Time = 20.0f;
    float m_AppOpen_LoadAd_Time = 30.0f;
};
