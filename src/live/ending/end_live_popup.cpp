/*
 * Carries the end of a live from the shown reward to the result handed back. ShowReward fixes the
 * gold, draws the followers and opens both claims; CountPlay reports the play with the length
 * measured there, so it has to come second. A paid claim goes through Claim, which keeps the
 * response, and then WaitToDone, which completes the task given out by WaitForClaim. That task
 * must therefore be taken before the popup closes.
 */
#include "live/ending/end_live_popup.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/rewards/offline_logic.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/string_utils.hpp"
#include "live/ending/mission_end_gold_multiplier.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

// Read once, when the popup is built, with 200 as the fallback; a later change of the config does
// not reach a popup that already exists.
EndLivePopup::EndLivePopup()
    : m_BaseRewardGold(TravinFirebase_RemoteConfig::GetConfigInt("base_reward_level_gold", 200)) {}

void EndLivePopup::ShowReward(int gold, const std::string& playName, const Picture& screenShot) {
    Show();
    if (GameScenePort::current) GameScenePort::current->ExpectHome();
    InGameManager::MarkPlayDone();
    m_PlaySeconds = static_cast<int>(Time::Now() - InGameManager::TIME_START_PLAY);
    GameTracking::Track_PlayTime(playName, InGameManager::PLAY_DONE, m_PlaySeconds);

    if (m_Screenshoot) m_Screenshoot->picture = screenShot;
    if (m_BackgroundCanvasGroup) {
        m_BackgroundCanvasGroup->alpha = 0;
        tween::Fade(m_BackgroundCanvasGroup, 1, 1);
    }
    m_GoldReward = gold;
    m_NormalGoldTxt->SetText(std::to_string(gold));
    if (m_GoldMultiplierManager) {
        // DoSpin starts the routine that multiplies m_BaseGold for the label, so the gold goes in
        // first.
        m_GoldMultiplierManager->m_BaseGold = static_cast<float>(gold);
        m_GoldMultiplierManager->DoSpin();
    }
    // Brings back the buttons that an earlier claim hid, as the same popup can be opened again.
    SetClaimable(true);

    const PlayerLevelFollow* followers = GameDataManager::GetPlayerLevelFollow(DBHelper::GameData().level);
    if (!m_Terms.keepsFollowerGain) follower_gain = 0;
    // The + 1 lets max_follow itself be drawn. The result is kept because Claim pays the same
    // number that the label shows.
    if (followers) follower_gain = Random::Range(followers->min_follow, followers->max_follow + 1);
    m_FollowerGainTxt->SetText(FollowerText());
    SoundConfig::getInstance().PlaySoundSuccess();
}

void EndLivePopup::CountPlay(const std::string& modeKey, const std::string& reportedAs) {
    DBUserProperty& progress = DBHelper::Progress();
    ++progress.play_ice_cream_mode_count[modeKey];
    ++progress.game_complete_count;
    const TimeSpan duration = TimeSpan::FromSeconds(m_PlaySeconds);
    MyPartnerSDK::SessionLog(duration, reportedAs);
    MyPartnerSDK::LevelLog(progress.game_complete_count, duration, 0, "Default", GameEnums::LevelStatus::Pass);
    // Comes last, so that the counts above are in the save, along with what a subclass recorded in
    // the game data before calling.
    DBHelper::SaveGameData();
}

Task<BaseRewardResponse> EndLivePopup::WaitForClaim() {
    // A fresh completion for each opening; the previous one may already hold the response of an
    // earlier live.
    m_Closed = {};
    return m_Closed.GetTask();
}

void EndLivePopup::SetClaimable(bool claimable) {
    m_Claimable = claimable;
    m_BtnClaimFree->SetActive(claimable);
    m_BtnClaimAd->SetActive(claimable);
}

void EndLivePopup::OnClickDone() {
    if (!m_Claimable) return;
    // The plain gold is paid before the transition and the ad, so the ad's answer is ignored and
    // only lifts the transition.
    Claim(m_GoldReward, m_Terms.reason, *m_BtnClaimFree);
    const auto showInterstitial = [placement = m_Terms.interstitialPlacement] {
        TravinAdUtils::ShowInterstitial(placement, [](bool) { PopupScreenTransition::getInstance().HidePopup(0.5f); });
    };
    const auto close = Guard([this] { StartRoutine(WaitToDone(1)); });
    PopupScreenTransition::getInstance().Show(1, showInterstitial, close, false);
}

void EndLivePopup::OnClickDoneMultiplier() {
    // No other claim is taken while the video runs.
    if (!std::exchange(m_Claimable, false)) return;
    // Stops the arrow before the video, so the multiplier paid afterwards is the one the player
    // saw when clicking.
    if (m_GoldMultiplierManager) m_GoldMultiplierManager->DecideNumber();
    const auto onAnswer = [this](bool rewarded) {
        // Without the reward nothing has been paid and the buttons are still shown, so reopening
        // the flag and spinning again is enough.
        if (!rewarded) {
            m_Claimable = true;
            if (m_GoldMultiplierManager) m_GoldMultiplierManager->DoSpin();
            return;
        }
        // A popup without the bar reports 0 here and needs its own MultipliedGold, since the
        // default one reads the bar.
        const int multiplier = m_GoldMultiplierManager ? m_GoldMultiplierManager->CurrentMultiplier() : 0;
        Claim(MultipliedGold(), StringUtils::Format(m_Terms.multipliedReason, multiplier), *m_BtnClaimAd);
        StartRoutine(WaitToDone(m_Terms.closeDelay));
    };
    TravinAdUtils::ShowRewardedVideo(m_Terms.videoPlacement, Guard(onAnswer));
}

int EndLivePopup::MultipliedGold() const { return m_GoldReward * m_GoldMultiplierManager->CurrentMultiplier(); }

void EndLivePopup::Claim(int gold, const std::string& reason, Node& button) {
    // Closes both claims before anything is paid, so a second click finds m_Claimable false.
    SetClaimable(false);
    const OfferData offer{
        .exp = TravinFirebase_RemoteConfig::GetConfigInt(m_Terms.expKey, 50), .gold = gold, .follower = follower_gain};
    response = BaseRewardResponse(OfflineLogic::GetReward(offer, DBHelper::GameData(), reason));
    DBHelper::SaveGameData();
    OnClaimed();
    UIHeader::getInstance().UpdateUI();
    if (gold > 0) CountFXManager::getInstance().StartCountFX(button, CountFXManager::CountType::Gold, gold);
}

Routine EndLivePopup::WaitToDone(float timeWait) {
    co_await Seconds(timeWait);
    // Hides first, so that whoever awaits the task goes on after the popup was told to leave.
    Hide();
    m_Closed.Complete(response);
}

}  // namespace scoop
