#pragma once

// The pages of the testers' panel behind its main one.

#include <map>

#include "data/enums/my_user_segment.hpp"
#include "engine/core/component.hpp"

namespace scoop {

struct DBGameData;
class Text;
class TextInput;
class Toggle;

// Shows and edits the player's progress. A field that holds no 32-bit number changes nothing.
class UITestGameData : public Component {
public:
    Ref<TextInput> m_EdtLevelAcc, m_EdtEXP, m_EdtGold, m_EdtFollower, m_EdtPremiumFoodRate;
    // Only shown.
    Ref<TextInput> m_EdtConfigTest, m_EdtAdCount, m_EdtLoginDayCount;
    Ref<Text> m_LbUserSegment, m_LbFCMToken;
    // Switching one on moves the device to a country of that tier.
    std::map<MyUserSegment, Ref<Toggle>> m_TierToggles;

    void Show(bool isShow);
    void UpdateUI();
    void OnClickCopyFCMToken();
    void SetLevel();
    void SetEXP();
    void SetGold();
    void SetFollower();
    // For this run only.
    void SetPremiumFoodRate();

    void Awake() override;

private:
    template <class Number>
    bool Store(const TextInput& field, Number DBGameData::*member);
};

// Tries each advertisement format through the game's own gates.
class UITestAds : public Component {
public:
    Ref<Text> m_LbRewardedAd_Status, m_LbInterstitialAd_Status, m_LbAppOpenAd_Status;

    void OnClickRewardedAd();
    void OnClickInterstitialAd();
    void OnClickAppOpenAd();
    void OnClickShowDebugger();
    void ShowBanner();
    void HideBanner();
    void ShowMRECBanner();
    void HideMRECBanner();

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStatus();
    void UpdateStatusNowAndLater();
};

// Schedules the device's reminders.
class UITestLocalNotification : public Component {
public:
    void OnClick_Noti_FirstSession();
    void OnClick_Noti_SessionStart();
    void OnClick_Noti_DailyReward();
};

// Switches the part-time job to its debug recipe book.
class UIDebugPartTime : public Component {
public:
    Ref<Toggle> m_ToggleShowDebugRecipe;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace scoop
