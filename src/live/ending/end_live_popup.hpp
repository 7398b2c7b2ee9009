#pragma once

#include "data/records/base_response.hpp"
#include "engine/core/task.hpp"
#include "engine/render/picture.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class CanvasGroup;
class Image;
class MissionEndGoldMultiplier;
class Text;

// What the popups at the end of a live share: the reward, and its plain and multiplied claims, of which exactly one is
// paid. A subclass derives from SingletonPopup<Itself, EndLivePopup> and sets m_Terms in its constructor. To open, it
// calls ShowReward, records its quests and awards, calls CountPlay, and gives WaitForClaim to the live.
class EndLivePopup : public SingletonPopupBase {
public:
    // The first three may be left out.
    Ref<Image> m_Screenshoot;
    Ref<CanvasGroup> m_BackgroundCanvasGroup;
    Ref<MissionEndGoldMultiplier> m_GoldMultiplierManager;
    Ref<Text> m_NormalGoldTxt, m_FollowerGainTxt;
    Ref<Node> m_BtnClaimFree, m_BtnClaimAd;

    void OnClickDone();
    void OnClickDoneMultiplier();

protected:
    struct Terms {
        std::string expKey = "complete_level_exp";
        std::string reason = "end_live";
        // {0} is the bar's multiplier.
        std::string multipliedReason = "end_live_multiply_{0}";
        std::string videoPlacement = "end_live_multiply";
        std::string interstitialPlacement;
        // Seconds from a multiplied claim to the closing.
        float closeDelay = 0;
        // Without a follower table, the last gain is paid again instead of none.
        bool keepsFollowerGain = false;
    };

    EndLivePopup();

    // Shows the popup with that gold and new followers, and ends the play, which is logged under that name.
    void ShowReward(int gold, const std::string& playName, const Picture& screenShot = {});
    // Counts a completed play of that mode or kind, reports it and saves.
    void CountPlay(const std::string& modeKey) { CountPlay(modeKey, modeKey); }
    void CountPlay(const std::string& modeKey, const std::string& reportedAs);
    // Done when the popup has closed.
    Task<BaseRewardResponse> WaitForClaim();

    // By default, the gold times the bar's multiplier.
    virtual int MultipliedGold() const;
    virtual std::string FollowerText() const { return "+" + std::to_string(follower_gain); }
    // After either claim is paid.
    virtual void OnClaimed() = 0;

    Terms m_Terms;
    int m_BaseRewardGold;
    int m_GoldReward = 0;
    int follower_gain = 0;

private:
    void Claim(int gold, const std::string& reason, Node& button);
    void SetClaimable(bool claimable);
    Routine WaitToDone(float timeWait);

    Completion<BaseRewardResponse> m_Closed;
    BaseRewardResponse response;
    bool m_Claimable = false;
    int m_PlaySeconds = 0;
};

}  // namespace scoop
