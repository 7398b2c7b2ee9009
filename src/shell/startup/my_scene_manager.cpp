/*
 * Changes scenes behind a transition, behind a loading screen, or with progress reports. LoadScene
 * and LoadSceneAsync both end in LoadSceneSimple, which waits for the load and then runs the
 * finish callback, while LoadSceneWithLoadingScreen hands the work to ScreenLoading. The saves
 * come right after a load is started, not after it has finished.
 */
#include "shell/startup/my_scene_manager.hpp"

#include "data/db_helper.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "foundation/simple_log.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/startup/screen_loading.hpp"

namespace scoop {

void MySceneManager::LoadScene(const std::string& sceneName, bool showLoading) {
    Time::SetScale(1);
    // Copies the name, because the transition may call this after the caller's string is gone.
    const auto load = [sceneName](Action finish) {
        getInstance().LoadSceneAsyncSimple(sceneName, std::move(finish));
        DBHelper::PersitGameData();
    };
    if (showLoading) {
        // Passed on as the finish callback, so the cover lifts only when the new scene is loaded.
        const auto uncover = [] { PopupScreenTransition::getInstance().HidePopup(0.5f); };
        PopupScreenTransition::getInstance().Show(
            1, [load, uncover] { load(uncover); }, nullptr, false);
    } else {
        // Hides PopupLoading at the end, so a caller may have opened it beforehand.
        load([] { PopupLoading::getInstance().HidePopup(); });
    }
}

void MySceneManager::LoadSceneWithLoadingScreen(const std::string& sceneName, bool autoHideLoading) {
    ScreenLoading::getInstance().LoadScene(sceneName, autoHideLoading);
    DBHelper::PersitGameData();
}

std::string MySceneManager::GetCurScene() { return Scenes::ActiveName(); }

// Takes its parameters by value: the routine outlives the call, and references could dangle across
// the wait.
Routine MySceneManager::LoadSceneSimple(std::string sceneName, Action finishCallback) {
    const Task<> load = Scenes::LoadAsync(sceneName);
    co_await Until([load] { return load.IsDone(); });
    SimpleLog::Log("load done");
    if (finishCallback) finishCallback();
}

void MySceneManager::LoadSceneAsyncSimple(const std::string& sceneName, Action finishCallback) {
    StartRoutine(LoadSceneSimple(sceneName, std::move(finishCallback)));
}

void MySceneManager::LoadSceneAsync(const std::string& sceneName, ProgressCallback progressCallback,
                                    Action finishCallback) {
    StartRoutine(LoadWithProgress(sceneName, std::move(progressCallback), std::move(finishCallback)));
    DBHelper::PersitGameData();
}

Routine MySceneManager::LoadWithProgress(std::string sceneName, ProgressCallback progressCallback,
                                         Action finishCallback) {
    constexpr float kFakeDuration = 0.1f;
    constexpr int kFakeSteps = 5;
    const auto report = [&progressCallback](const char* stage, int percent) {
        SimpleLog::Log(SimpleLog::Colored(LogColor::cyan, fmt::format("{}: progress {}", stage, percent)));
        if (progressCallback) progressCallback(percent / 100.0f);
    };

    SimpleLog::Log("Do Load Scene", sceneName);
    int progress = 0;
    report("Loading Scene", progress);
    // Steps of 0.1 / 5 = 0.02 s raise the figure by 10 each, to about 50; slow frames give fewer
    // steps. The jump to 100 waits for the real load.
    for (const float endTime = Time::Now() + kFakeDuration; Time::Now() < endTime;) {
        report("Loading Scene", progress += 10);
        co_await Seconds(kFakeDuration / kFakeSteps);
    }
    // A scene is built within a few frames, so the real load has nothing to report but its end.
    co_await LoadSceneSimple(sceneName, nullptr);
    report("Loading Scene 2", 100);
    // Cleared before the callback, which therefore sees false and may set it again.
    m_ContinueRequestExist = false;
    if (finishCallback) finishCallback();
}

}  // namespace scoop
