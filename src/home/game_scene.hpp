#pragma once

#include "data/enums/game_feature.hpp"
#include "engine/core/task.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

class BeginLiveController;
class CharacterPanel;
class DecorationPanel;
class ForceTutPanel;
class LiveIceCreamMukbangScreen;
class MainHomePanel;
class MakeIceCreamScreen;

// Runs the scene that holds the home screen and the ice-cream play. It shows one sub-screen at a time, takes the player
// home after every play, and there decides which prompt comes next whenever the last popup has closed.
class GameScene : public GameScenePort {
public:
    // Null outside the game scene.
    static inline Ref<GameScene> instance;
    static bool IsOnHome() { return instance && instance->m_CurrentSubScreen == HomeSubScreen::Home; }
    static void OpenCollaboration();

    Ref<Node> m_UIHome;
    Ref<CharacterPanel> m_CharacterPanel;
    // The player's card and the follower rank, and what holds both on the sub-screens that have room for them.
    Ref<Node> m_PlayerInfoPanel, m_PlayerAchievementPanel, m_PlayerPanels;
    Ref<MainHomePanel> m_MainHomePanel;
    Ref<BeginLiveController> m_BeginLivePanel;
    Ref<MakeIceCreamScreen> m_MakingIceCreamPanel;
    Ref<LiveIceCreamMukbangScreen> m_LiveMukbangPanel;
    Ref<DecorationPanel> m_DecorationPanel;
    Ref<ForceTutPanel> m_ForceTutPanel;
    Ref<Node> m_TutHandFirstPlay, m_TutHandFirstPlay_2, m_TutHandPlayCollab;
    // A prompt may be about to open, so the ways out of the home screen ignore taps.
    bool isCheckingUnlockFeature = false;

    void ResetToMain(std::optional<BaseRewardResponse> response = std::nullopt) override;
    void ToLiveMukbangScreen() override;
    void ExpectHome() override;
    void ShowUIHome() override;
    void HideUIHome() override;
    void ShowHomeWall(bool shown) override;

    void SwitchPanel(HomeSubScreen subScreen, bool force = false);
    void OnClickMainHome(bool force);
    void OnClickToBeginLive();
    void OnClickToBeginCollab();
    void OnClickMakingIceCream();
    void OnClickDecoration();
    void FromDecoToHomeState();
    void ShowHandTutPlay() { ShowHands(true, false); }
    void ShowHandTutCollab() { ShowHands(false, true); }

    // Whether this visit of the scene began with the intro.
    bool ShowIntro() const { return showIntro; }
    // Brings back what the intro hid.
    void RestoreAfterIntro();

    // Each says whether it opened its popup.
    bool CheckAndShowDailyLogin();
    bool CheckAndShowDailyQuest();
    bool CheckAndShowNextAchivement();
    void CheckNewFeaturesUnlock();
    void StartUnlockFeature(GameFeature gameFeature);
    // The popups that follow a reward, one after the other.
    Task<> AfterLevelProcess(BaseRewardResponse response);
    Task<> CheckNewAward();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine IBeginLive();
    Routine IToDecorationState();
    Routine IFromDecoToHomeState();
    bool MayLeaveHome() const { return !isCheckingUnlockFeature && !m_Switching.IsRunning(); }
    void DecideIntro();
    void ShowHands(bool play, bool collaboration);
    void OnHidePopup();
    void CheckPromptsAfter(float realSeconds);

    bool showIntro = false;
    RoutineHandle m_Switching;
};

}  // namespace scoop
