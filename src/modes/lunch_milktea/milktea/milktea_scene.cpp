#include "modes/lunch_milktea/milktea/milktea_scene.hpp"

#include "content/config/application_manager.hpp"
#include "content/game_data_manager.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/lunch_milktea/milktea/milktea_game_controller.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "shell/widgets/camera_size.hpp"

namespace scoop {
namespace {

// Longer than a round of it mostly takes.
constexpr float kExpectedSeconds = 60;

}  // namespace

void MilkteaScene::Awake() {
    gameController->SetOnClickClose(Guard([this] { OnClickClose(); }));
    gameController->Initialize();
}

void MilkteaScene::Start() {
    // The counter reaches down to the bottom of the standard view, so a wide screen sees it whole rather than closer
    // with the toppings' tray cut.
    CameraSizeNormalizer::SeeWholeHeight();
    UIHeader::getInstance().Hide();
    TravinAdUtils::CheckReloadAd_Interstitial();
    PopupManager::Instance().FlushWhenNewScene();
    SoundConfig::getInstance().PlayMusicPartTimeJob();
    GameDataManager::getInstance().m_GameMode = GameEnums::GameMode::Milktea;
    InGameManager::MarkPlayStarted();
    GameTracking::TrackGamePlayStart();
    gameController->ClearGame();
    // Every step's pictures, fetched under the transition and kept while the shop is open.
    Renderer::Expect(GetNode(), kExpectedSeconds);
    MyPartnerSDK::LogScreenView(kName);
}

void MilkteaScene::OnClickClose() {
    if (std::exchange(m_Leaving, true)) return;
    TravinAdUtils::ShowBanner();
    TravinAdUtils::CheckReloadAd_Interstitial();
    ATTUtils::CheckAndShowATT("splash");
    MySceneManager::LoadScene(MySceneManager::GAME_SCENE, true);
    MyPartnerSDK::LogScreenView("Home");
}

}  // namespace scoop
