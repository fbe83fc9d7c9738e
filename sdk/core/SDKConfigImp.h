/*
 * Overrides some of SDKConfig's property pairs, each over a field of its own filled from the
 * game's settings or from a literal. Calls through an SDKConfig pointer land here, so the
 * inherited selectors, BannerID1() for one, return these release ids while IsTest() is false. What
 * is not overridden, such as the t_ ids and the second banner's id, still comes from the base
 * fields.
 */
#pragma once
// This game's configuration: its own links, release unit ids and package id (deployment
// settings, section "SDKConfigImp" of Settings/QbSDK.json) and its banner layout. It has no
// release app-open unit and puts the first banner at the top.
#include "sdk/core/SDKConfig.h"

class SDKConfigImp : public SDKConfig {
public:
    // This m_Url_Privacy is separate from the base class's private field of the same name, and
    // both halves of the pair have to use this one.
    std::string Url_Privacy() const override { return m_Url_Privacy; }
    void Url_Privacy(const std::string& value) override { m_Url_Privacy = value; }
    std::string ServiceLink() const override { return m_ServiceLink; }
    void ServiceLink(const std::string& value) override { m_ServiceLink = value; }
    UnitId r_BannerID1() const override { return m_r_BannerID1; }
    void r_BannerID1(const UnitId& value) override { m_r_BannerID1 = value; }
    UnitId r_InterstitialAdID1() const override { return m_r_InterstitialAdID1; }
    void r_InterstitialAdID1(const UnitId& value) override { m_r_InterstitialAdID1 = value; }
    UnitId r_RewardedAdID1() const override { return m_r_RewardedAdID1; }
    void r_RewardedAdID1(const UnitId& value) override { m_r_RewardedAdID1 = value; }
    UnitId r_OpenAdID1() const override { return m_r_OpenAdID1; }
    void r_OpenAdID1(const UnitId& value) override { m_r_OpenAdID1 = value; }
    AdPosition BannerAdPosition() const override { return m_BannerAdPosition; }
    void BannerAdPosition(AdPosition value) override { m_BannerAdPosition = value; }
    bool IsBannerLoadedShow_2() const override { return m_IsBannerLoadedShow_2; }
    void IsBannerLoadedShow_2(bool value) override { m_IsBannerLoadedShow_2 = value; }
    bool IsLoadReward_AtStartGame() const override { return m_IsLoadReward_AtStartGame; }
    void IsLoadReward_AtStartGame(bool value) override { m_IsLoadReward_AtStartGame = value; }
    bool IsLoadReward_AtClose() const override { return m_IsLoadReward_AtClose; }
    void IsLoadReward_AtClose(bool value) override { m_IsLoadReward_AtClose = value; }
    std::string r_PackageName() const override { return m_r_PackageName; }
    void r_PackageName(const std::string& value) override { m_r_PackageName = value; }

private:
    static std::string GameSetting(const char* key);
    // Keeps a missing setting as none, where GameSetting() would turn it into empty text.
    static UnitId GameUnitId(const char* key);

    std::string m_Url_Privacy = GameSetting("Url_Privacy");
    std::string m_ServiceLink = GameSetting("ServiceLink");
    UnitId m_r_BannerID1 = GameUnitId("r_BannerID1");
    UnitId m_r_InterstitialAdID1 = GameUnitId("r_InterstitialAdID1");
    UnitId m_r_RewardedAdID1 = GameUnitId("r_RewardedAdID1");
    UnitId m_r_OpenAdID1;   // this game has no release app-open unit
    AdPosition m_BannerAdPosition = AdPosition::Top;
    // This flag and the two below repeat the base defaults, so a changed default in SDKConfig does
    // not reach this game.
    bool m_IsBannerLoadedShow_2 = false;
    bool m_IsLoadReward_AtStartGame = true;
    bool m_IsLoadReward_AtClose = true;
    std::string m_r_PackageName = GameSetting("r_PackageName");
};
