#pragma once

#include <functional>
#include <string>

#include "foundation/single_instance.hpp"

namespace scoop {

// Loads a scene in place of the open one, and saves the game on the way.
class MySceneManager : public SingleInstance<MySceneManager> {
public:
    using ProgressCallback = std::function<void(float)>;

    static constexpr const char* SCENE_SPLASH = "SplashScene";
    static constexpr const char* GAME_SCENE = "GameScene";

    static MySceneManager& getInstance() { return InstanceOrCreate("SceneConfig"); }

    // With showLoading the load happens behind the screen transition. It also ends any pause or slow motion.
    static void LoadScene(const std::string& sceneName, bool showLoading);
    static void LoadSceneWithLoadingScreen(const std::string& sceneName, bool autoHideLoading);
    static std::string GetCurScene();

    bool m_ContinueRequestExist = false;

    // These two do not save.
    Routine LoadSceneSimple(std::string sceneName, Action finishCallback);
    void LoadSceneAsyncSimple(const std::string& sceneName, Action finishCallback);
    // Reports progress from 0 to 1.
    void LoadSceneAsync(const std::string& sceneName, ProgressCallback progressCallback, Action finishCallback);
    void SetContinueRequest(bool exists) { m_ContinueRequestExist = exists; }

private:
    Routine LoadWithProgress(std::string sceneName, ProgressCallback progressCallback, Action finishCallback);
};

}  // namespace scoop
