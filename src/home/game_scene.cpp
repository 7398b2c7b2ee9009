/*
 * Runs the home scene as a set of sub-screens, with SwitchPanel setting which panels are active,
 * how high messages stand and whether the header offers settings. Buttons reach it in two ways:
 * through a routine that lets the old screen clear away for half a second first, or through a
 * callback given to the screen transition. The routines are kept in m_Switching, by which the way
 * back from decoration can tell that a switch is still under way. Awake puts up home, and Start
 * then deals with awards, the first journey and the intro.
 */
#include "home/game_scene.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/rewards/award_utils.hpp"
#include "data/user_data.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/day_login_utils.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "home/character_panel.hpp"
#include "home/decoration/decoration_panel.hpp"
#include "home/main_home_panel.hpp"
#include "home/unlock/force_tut_panel.hpp"
#include "icecream/making/make_ice_cream_screen.hpp"
#include "live/begin/begin_live_controller.hpp"
#include "live/ice_cream/live_ice_cream_mukbang_screen.hpp"
#include "modes/collaboration/popup_collaboration.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/app/native_android_helper.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/rewards/game_prefab_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr char kFirstJourneyKey[] = "is_first_journey";
constexpr char kIntroDecidedKey[] = "FIRST_TUT_INTRO";
constexpr char kPlayHandKey[] = "FIRST_HAND_TUT_PLAY";
// The streamer's face takes the screen's middle; on home and in the decorations messages stand on the table below it,
// clear of the start button and of the decoration tray.
constexpr float kHomeToastHeight = -230;
constexpr float kDecorationToastHeight = -90;
// How long one sub-screen takes to clear away before the next.
constexpr float kSwitchSeconds = 0.5f;

}  // namespace

void GameScene::Awake() {
    instance = this;
    current = this;
    AwardUtils::CheckExistingAward();
    GamePrefabManager::getInstance().LoadPrefabs();
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::POPUP_HIDE, this, &GameScene::OnHidePopup);
    UIHeader::getInstance().Show();
    // Forced, so that the panels are set even if the current sub-screen already reads as home.
    OnClickMainHome(true);
}

// The height is static and outlives the scene, so without this the next scene would show its
// messages at the height of the last sub-screen.
void GameScene::OnDestroy() { Toast::standHeight = Toast::kUsualHeight; }

void GameScene::Start() {
    PopupManager::Instance().FlushWhenNewScene();
    m_ForceTutPanel->SetActive(false);
    SoundConfig::getInstance().PlayMusicHome();
    CallFuncDelay::CallFunc(2, false, Guard([this] {
                                // The daily quest is offered only when the daily login had nothing
                                // to show, so the two do not open together.
                                if (!CheckAndShowDailyLogin()) CheckAndShowDailyQuest();
                            }));
    InGameManager::IS_PLAYING = false;
    DayLoginUtils::IsNewDay();
    CheckNewAward();

    // A missing key reads as 1, which makes the first start the first journey. The saved value is
    // cleared at once, while the flag in memory stays true until Start runs again.
    InGameManager::IS_FIRST_JOURNEY = UserData::GetDataInt(kFirstJourneyKey, 1) == 1;
    if (InGameManager::IS_FIRST_JOURNEY) UserData::SetDataInt(kFirstJourneyKey, 0);
    if (IsOnHome()) DecideIntro();
}

// Settles once whether the intro is shown. The key is written in either case, so a player at level
// 1 who has already started one game is refused now and is not asked about again.
void GameScene::DecideIntro() {
    if (GamePlayerPrefs::GetInt(kIntroDecidedKey) != 0) return;
    showIntro = DBHelper::GameData().level < 2 && DBHelper::Progress().game_start_count <= 0;
    if (showIntro) {
        m_PlayerInfoPanel->SetActive(false);
        m_PlayerAchievementPanel->SetActive(false);
        UIHeader::getInstance().Hide();
        m_MainHomePanel->ShowIntro();
    }
    GamePlayerPrefs::SetInt(kIntroDecidedKey, 1);
}

// Undoes what DecideIntro hid. It runs when the player goes on to begin a live, just before the
// home panel gives way.
void GameScene::RestoreAfterIntro() {
    m_MainHomePanel->SetActiveAll();
    m_PlayerInfoPanel->SetActive(true);
    m_PlayerAchievementPanel->SetActive(true);
    UIHeader::getInstance().Show();
}

void GameScene::SwitchPanel(HomeSubScreen subScreen, bool force) {
    using enum HomeSubScreen;
    // Asking for the current sub-screen does nothing unless forced, which spares it a second
    // screen view in the log and another round of prompts.
    if (subScreen == m_CurrentSubScreen && !force) return;
    m_CurrentSubScreen = subScreen;
    m_MainHomePanel->SetActive(subScreen == Home);
    m_BeginLivePanel->SetActive(subScreen == BeginLive);
    m_MakingIceCreamPanel->SetActive(subScreen == MakeIceCream);
    m_LiveMukbangPanel->SetActive(subScreen == Live);
    // The streamer stays in view on home, before a live and in decoration; the making and live
    // screens do without this panel.
    m_CharacterPanel->SetActive(subScreen != MakeIceCream && subScreen != Live);
    m_PlayerPanels->SetActive(subScreen == Home || subScreen == BeginLive);
    m_DecorationPanel->SetActive(subScreen == Decoration);
    Toast::standHeight = subScreen == Home         ? kHomeToastHeight
                         : subScreen == Decoration ? kDecorationToastHeight
                                                   : Toast::kUsualHeight;
    UIHeader::getInstance().ShowBtnSettings(subScreen == Home);
    // A forced tutorial does not carry over from one sub-screen to another. On home the prompts
    // are checked again shortly afterwards.
    m_ForceTutPanel->SetActive(false);
    if (subScreen == Home) CheckPromptsAfter(0.1f);
    MyPartnerSDK::LogScreenView(EnumName(subScreen));
}

void GameScene::OnClickMainHome(bool force) {
    SwitchPanel(HomeSubScreen::Home, force);
    m_CharacterPanel->ResetToNormalState();
}

void GameScene::OnClickToBeginLive() {
    if (!MayLeaveHome()) return;
    ShowHands(false, false);
    // Fetched while the home screen makes way for it.
    Renderer::Expect(m_BeginLivePanel->GetNode(), 2 * kSwitchSeconds);
    m_Switching = StartRoutine(IBeginLive());
}

// The order matters: the home screen clears away while it is still active, the intro's hidden
// parts are restored before the switch, and the live starts only once its panel is active.
Routine GameScene::IBeginLive() {
    m_MainHomePanel->HideUI();
    co_await Seconds(kSwitchSeconds);
    if (showIntro) RestoreAfterIntro();
    SwitchPanel(HomeSubScreen::BeginLive);
    m_BeginLivePanel->StartLive();
}

void GameScene::OnClickToBeginCollab() {
    if (!MayLeaveHome()) return;
    ShowHands(false, false);
    PopupScreenTransition::getInstance().Show(0, [] { CallFuncDelay::CallFunc(0.7f, true, OpenCollaboration); });
    // The stream's popup holds all of its screens: it is built, hidden, while the cover comes in, so that the frame
    // that opens it has only to start it.
    constexpr float kBuiltAfterSeconds = 1;
    CallFuncDelay::CallFunc(kBuiltAfterSeconds, true, [] { PopupCollaboration::getInstance(); });
}

void GameScene::OpenCollaboration() { PopupCollaboration::getInstance().Show(); }

void GameScene::OnClickMakingIceCream() {
    // Records that the player has begun making ice cream. A value already above zero is left as it
    // is.
    if (GamePlayerPrefs::GetInt(kPlayHandKey) <= 0) GamePlayerPrefs::SetInt(kPlayHandKey, 1);
    // Handed to the transition instead of being run here, so the panels change when the transition
    // calls back.
    const Action startMaking = Guard([this] {
        SwitchPanel(HomeSubScreen::MakeIceCream);
        m_MakingIceCreamPanel->ToMakeIceCreamMode(GameDataManager::getInstance().m_MakeIceCreamMode);
    });
    PopupScreenTransition::getInstance().Show(0, startMaking);
}

void GameScene::ToLiveMukbangScreen() {
    // The panel is made active before it is given its mode, the same order as for making ice
    // cream.
    SwitchPanel(HomeSubScreen::Live);
    m_LiveMukbangPanel->ToMukbangScreenMode(GameDataManager::getInstance().m_MakeIceCreamMode);
}

void GameScene::OnClickDecoration() {
    if (!MayLeaveHome()) return;
    // The default of 0 means that no advertisement is shown unless the remote configuration turns
    // it on.
    if (TravinFirebase_RemoteConfig::GetConfigInt("enable_ad_inter_feature_deco", 0) > 0)
        TravinAdUtils::ShowInterstitial("OpenPopupDecoration");
    m_Switching = StartRoutine(IToDecorationState());
}

Routine GameScene::IToDecorationState() {
    m_MainHomePanel->HideUI();
    // The streamer moves to her decoration state during the wait, while the home screen is
    // clearing away.
    m_CharacterPanel->ToDecoState();
    co_await Seconds(kSwitchSeconds);
    SwitchPanel(HomeSubScreen::Decoration);
    m_DecorationPanel->Show();
}

void GameScene::FromDecoToHomeState() {
    // A second tap on the back button during the switch is ignored; otherwise two routines would
    // run over each other.
    if (!m_Switching.IsRunning()) m_Switching = StartRoutine(IFromDecoToHomeState());
}

Routine GameScene::IFromDecoToHomeState() {
    m_DecorationPanel->HideUI();
    // Items that were only tried on come off before the streamer returns to her normal state, so
    // they do not follow her home.
    m_DecorationPanel->CheckBeforeHide();
    m_CharacterPanel->ToNormalState();
    co_await Seconds(kSwitchSeconds);
    SwitchPanel(HomeSubScreen::Home);
    CheckNewAward();
}

// Brings the scene back to home after play. The response is optional: without one the level
// processing is skipped and the rest still happens. Home is set up and the character reset before
// the result is processed.
void GameScene::ResetToMain(std::optional<BaseRewardResponse> response) {
    SoundConfig::getInstance().PlayMusicHome();
    InGameManager::IS_PLAYING = false;
    OnClickMainHome(true);
    m_CharacterPanel->ResetCharacter();
    if (response) AfterLevelProcess(std::move(*response));
    TravinAdUtils::CheckReloadAd_Interstitial();
    CallFuncDelay::CallFunc(2, true, NativeAndroidHelper::RequestNotificationPermission);
    MyPartnerSDK::LogScreenView("Home");
}

// The play hint consists of two hands that are switched together. Passing false twice clears every
// hint, as is done on leaving home.
void GameScene::ShowHands(bool play, bool collaboration) {
    m_TutHandFirstPlay->SetActive(play);
    m_TutHandFirstPlay_2->SetActive(play);
    m_TutHandPlayCollab->SetActive(collaboration);
}

void GameScene::ShowUIHome() { m_UIHome->SetActive(true); }

void GameScene::HideUIHome() { m_UIHome->SetActive(false); }

void GameScene::ExpectHome() {
    // Longer than a reward is usually looked at and the transition takes.
    constexpr float kKeptSeconds = 20;
    // The test for null matters for the player panels alone. The other two are dereferenced to
    // build the list, so both must be set before this is called.
    for (const Node* panel : {&m_MainHomePanel->GetNode(), &m_CharacterPanel->GetNode(), m_PlayerPanels.Get()})
        if (panel) Renderer::Expect(*panel, kKeptSeconds);
}

void GameScene::ShowHomeWall(bool shown) { m_CharacterPanel->m_Wall->SetActive(shown); }

}  // namespace scoop
