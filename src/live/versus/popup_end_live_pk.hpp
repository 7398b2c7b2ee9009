#pragma once

#include "live/ending/end_live_popup.hpp"
#include "live/versus/pk_contestants.hpp"

namespace scoop {

// The result of a versus match. A win pays more than a loss, and a video multiplies either by a fixed factor.
class PopupEndLivePK : public SingletonPopup<PopupEndLivePK, EndLivePopup>, public PKContestants {
public:
    PopupEndLivePK();

    static PopupEndLivePK& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupEndLivePK"); }
    static Task<BaseRewardResponse> OpenAsync(bool result, int myView, int enemyView, int pressTime) {
        return getInstance().Open(result, myView, enemyView, pressTime);
    }

    Ref<Rig> m_WinAnimation;
    Ref<Text> m_ResultTxt, m_MyView, m_EnemyView, m_MultipliedGoldTxt;
    Ref<Node> m_CrownMe, m_CrownEnemy;

private:
    Task<BaseRewardResponse> Open(bool won, int myView, int enemyView, int pressTime);
    void ShowResult(int myView, int enemyView);
    int MultipliedGold() const override { return static_cast<int>(goldMultiplier * static_cast<float>(m_GoldReward)); }
    void OnClaimed() override { TrackPKStep(Tracking_PKStep::LiveReward, result); }

    float goldMultiplier;
    bool result = false;
};

}  // namespace scoop
