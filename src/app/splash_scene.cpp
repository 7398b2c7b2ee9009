/*
 * Registers the builder of the splash scene, which creates long-lived services and connects hooks
 * between parts of the game. Most of the hooks are only stored here and run later, when the
 * splash, the header or the testers' panel calls them.
 */
#include "app/scene_camera.hpp"
#include "app/test_mode_wiring.hpp"
#include "content/config/my_firebase.hpp"
#include "data/sync/update_task_mgr.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/application_config.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/daily_login/daily_login_manager.hpp"
#include "home/settings/popup_settings.hpp"
#include "sdk/core/screens/sdk_texts.hpp"
#include "sdk/kernel_object.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "shell/startup/scene_splash.hpp"
#include "shell/startup/splash_view.hpp"
#include "shell/test_mode/log_console.hpp"

namespace scoop {
namespace {

// Besides the splash, it carries the objects that last for the whole run and that nothing makes on demand.
void BuildSplashScene() {
    CreateSceneCamera();
    Node::Create("SpawnPool").Add<SpawnPool>().persistBetweenScenes = true;
    // Set before the kernel object is made, so that texts it asks for can already be translated.
    sdk::SdkTexts::Translate = [](const std::string& term, const std::string& english) {
        return LanguageUtils::GetLocalizeString(term, english, LanguageCategory::Common);
    };
    sdk::CreateKernelObject();
    Node::Create("UpdateTaskMgr").Add<UpdateTaskMgr>();
    Node::Create("MyFirebase").Add<MyFirebase>();
    // Runs when the splash raises onInitApp, not while the scene is being built.
    Node::Build(nullptr, "Splash", BuildSplash).Require<SceneSplash>().onInitApp.Add(nullptr, [] {
        // The console needs both flags, so SHOW_LOG alone does not show it.
        LogConsole::SetVisible(ApplicationConfig::TEST_MODE && ApplicationConfig::SHOW_LOG);
        DailyLoginManager::getInstance().Init();
    });
    UIHeader::OnSettingsRequested().Set(nullptr, [] { PopupSettings::getInstance().Show(); });
    ConnectTestPanel();
}

const RegisterScene kScene(MySceneManager::SCENE_SPLASH, BuildSplashScene);

}  // namespace
}  // namespace scoop
