#pragma once

#include "data/game_enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/task.hpp"
#include "live/versus/pk_buffs.hpp"
#include "live/versus/pk_contestants.hpp"

namespace scoop {

class LiveRoom;
class PKMukbangCharacter;
class PopupPK;

// A versus match: the splash, the countdown, and a race for views against the clock. Views come by themselves, with
// each finished cup and with each tap. The rival gains faster and begins with a buff; a tie goes to the player.
class PKLiveController : public Component, public PKContestants {
public:
    Ref<PopupPK> m_ParentPopup;
    Ref<PKMukbangCharacter> m_MyChar, m_OpponentChar;
    Ref<LiveRoom> m_MyRoom, m_EnemyRoom;
    Ref<Text> m_MyViewTxt, m_OpponentViewTxt, m_TimeTxt, m_ReadyText;
    Ref<PKBuffBtn> m_BuffBtn;
    // Its fill is the player's share. The indicator is anchored to its left edge.
    Ref<Image> m_PKScoreBG;
    Ref<Node> m_Indicator, m_ReadyScreen, m_BottomLayout;
    Ref<Rig> m_BtnAnimation;

    int m_MyView = 0;
    int m_OpponentView = 0;
    bool isPking = false;

    void SetupPK();
    void ResetState();
    void OnClickIncView(GameEnums::PlayTeam playTeam);
    void OnEatenIceCream(GameEnums::PlayTeam side);
    // Says whether the buff was used.
    bool OnClickUseBuff(PKBuffType buffType);
    void EndMatch();

    void Awake() override;
    void Update() override;

private:
    // Both labels and the bar.
    void UpdateScore();
    void ShowTime(float seconds);
    Routine WaitBeforeBegin();
    Routine PlayReadySetGoAnimation();
    Routine ShowTextWithFadeAndMove(std::string message, float delay);
    void BeginMatch();
    Routine IncreaseViewThroughTime();
    Routine IEndMatch();
    Task<> ShowDoneScreen();

    int eaten_score = 0;
    int buttonViewInc = 0;
    int minPlayerViewInc = 0, maxPlayerViewInc = 0;
    int minOpponentViewInc = 0, maxOpponentViewInc = 0;
    float m_MatchTime = 0;
    float m_CurrentMatchTime = 0;
    bool matchResult = false;
    int pressTime = 0;
    Vec2 txtReadySetGoDefaultPos{0};
};

}  // namespace scoop
