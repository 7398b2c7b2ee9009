/*
 * Runs the start-up as a chain of calls while a progress bar fills. Start prepares the services
 * and subscribes to the kernel's loaded event, which leads through DoneInit and CheckLogin to a
 * routine that tries for an app-open ad and then loads the game scene. The bar is moved from two
 * sides: NextPhraseLoading jumps to the end of a finished phase, and Update creeps through the
 * current one. The first-open flag must be set before the chain reaches the ad and the
 * notifications, because both read it.
 */
#include "shell/startup/scene_splash.hpp"

#include "content/config/application_manager.hpp"
#include "content/config/game_config_manager.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/offline_mgr.hpp"
#include "data/store/db_service.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/notifications/local_notification_mgr.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/settings/game_setting.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/sound/sound_manager.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/app/my_time_manager.hpp"
#include "services/app/travin_sdk_manager.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_time.hpp"
#include "shell/startup/my_scene_manager.hpp"

namespace scoop {
namespace {

// Each phase's share of the bar, which fills over PHRASE_TIME seconds but stops just short until the phase ends.
constexpr std::array<float, 5> LOADING_PHARASE_PERCENT = {80, 5, 5, 5, 5};
constexpr float PHRASE_TIME = 1;
constexpr int kPhases = LOADING_PHARASE_PERCENT.size();

// With the default settings a first open gets no ad, since 2 > 1 counts as too early; a
// show_ad_app_open_session of 1 lifts that. Later opens skip the check.
bool IsAppOpenAllowed() {
    if (TravinFirebase_RemoteConfig::GetConfigInt("enable_ad_app_open", 1) <= 0) return false;
    const bool tooEarly = GameDataManager::getInstance().m_IsFirstOpen &&
                          TravinFirebase_RemoteConfig::GetConfigInt("show_ad_app_open_session", 2) > 1;
    return !tooEarly && !TravinAdUtils::CheckRemoveAds();
}

// The routine waits a second after each failed try, so the default of 15 holds the player for
// about 15 seconds at most.
int MaxAppOpenTries() { return TravinFirebase_RemoteConfig::GetConfigInt("max_retry_show_app_open_ad", 15); }

}  // namespace

void SceneSplash::Start() {
    UIHeader::getInstance().Hide();
    UIHeader::getInstance().UpdateCountFx();
    PopupLoading::Hide();
    MyTimeManager::getInstance().LogTimeOpenGame();

    // While the bar runs, the drawing gets ready for what the screens after it draw.
    Renderer::WarmUp();
    loading_time_start = Time::Now();
    // A head start for the first phase only. Update can then reach (2.5 + 80 * 0.95) / 100 =
    // 0.785, still below the 0.8 that the first NextPhraseLoading sets, so the bar does not jump
    // back.
    loadingProgress = 2.5f;
    m_PrgBar->fillAmount = 0.05f;

    GamePlayerPrefs::IncreaseOpenGameCount();
    DBService::getInstance().Init();
    DBHelper::ClearCache();
    SoundConfig::getInstance().PlayMusicHome();
    InitApp();
}

void SceneSplash::InitApp() {
    TravinSDKManager::getInstance().InitSDK();
    CheckFirstOpen();
    GameSetting::getInstance();
    SoundManager::UpdateSoundMusicSetup();
    onInitApp();

    sdk::Kernel::KernelLoaded.Add(this, &SceneSplash::OnSDKInitComplete);
    // No owner: the fetch may end after this scene has.
    if (auto* analytics = sdk::Kernel::Resolve<sdk::FireBaseController>())
        analytics->RemoteConfigReady().Add(nullptr,
                                           [](bool) { GameConfigManager::getInstance().LoadConfigFromRemote(); });
}

// The preference is written at once, so the next launch reads false, while m_IsFirstOpen stays
// true for the rest of this start-up.
void SceneSplash::CheckFirstOpen() {
    const bool first = GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_FIRST_OPEN) <= 0;
    GameDataManager::getInstance().m_IsFirstOpen = first;
    if (first) GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_FIRST_OPEN, 1);
}

void SceneSplash::OnSDKInitComplete() {
    DoneInit();
    // Unsubscribes, so that a second kernel event cannot run the login and the scene change again.
    sdk::Kernel::KernelLoaded.RemoveAll(this);
}

void SceneSplash::DoneInit() {
    ApplicationManager::getInstance().InitApp_AfterLoadConfig();
    GameTime::start_game_time = DateTime::UtcNow();
    CheckLogin();
}

void SceneSplash::CheckLogin() {
    SimpleLog::Log(SimpleLog::Colored(LogColor::cyan, "Splash: Check login"));
    NextPhraseLoading();
    // The save is what counts, not the token: a lost preferences file must not cost the player their progress.
    OfflineMgr::EnsurePlayer();
    OpenNextScene();
}

void SceneSplash::OpenNextScene() {
    StartRoutine(ITryShowAppOpen());
    if (GameDataManager::getInstance().m_IsFirstOpen) LocalNotificationMgr::SendFirstSessionNotifications();
    LocalNotificationMgr::SendNotiSessionStart(false);
}

Routine SceneSplash::ITryShowAppOpen() {
    NextPhraseLoading();
    Log::Info("Retry Ad AppOpen start: {}/{}", 0, MaxAppOpenTries());
    // The permission and the limit are asked for again before each try, so a change during the
    // wait can end the loop early.
    for (int retryCount = 1; IsAppOpenAllowed() && retryCount <= MaxAppOpenTries(); ++retryCount) {
        Log::Info("Retry Ad AppOpen:  {}/{}", retryCount, MaxAppOpenTries());
        NextPhraseLoading();
        if (TravinAdUtils::IsAppOpenAdsReady()) {
            TravinAdUtils::ShowAppOpenAds("Splash");
            // DoOpenNextScene is static, so the delayed call needs no pointer to this scene. The
            // co_return keeps the call after the loop from loading the game scene a second time.
            CallFuncDelay::CallFunc(0.25f, true, DoOpenNextScene);
            co_return;
        }
        co_await Seconds(1);
    }
    DoOpenNextScene();
}

void SceneSplash::DoOpenNextScene() {
    GameResourceManager::getInstance().InitResource();
    TravinAdUtils::ShowBanner();
    TravinAdUtils::CheckReloadAd_Interstitial();
    ATTUtils::CheckAndShowATT("splash");
    MySceneManager::LoadScene(MySceneManager::GAME_SCENE, true);
}

// The bar's new base is the sum of the finished phases: 80 after the first call, 85 after the
// second, 100 after the fifth. The ad loop may call this more often than there are phases, so the
// sum stops at kPhases.
void SceneSplash::NextPhraseLoading() {
    SimpleLog::Log("next phrase", ++loading_phrase);
    loading_time_start = Time::Now();
    const auto first = LOADING_PHARASE_PERCENT.begin();
    loadingProgress = std::accumulate(first, first + std::min(loading_phrase, kPhases), 0.0f);
    m_PrgBar->fillAmount = loadingProgress / 100;
}

void SceneSplash::Update() {
    // Past the last phase there is no entry to index, and the bar stays full.
    if (loading_phrase >= kPhases) return;
    const float share = std::min((Time::Now() - loading_time_start) / PHRASE_TIME, 0.95f);
    m_PrgBar->fillAmount = (loadingProgress + LOADING_PHARASE_PERCENT[loading_phrase] * share) / 100;
}

}  // namespace scoop
