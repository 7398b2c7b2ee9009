/*
 * Covers the screen while a scene loads. LoadScene shows the cover and waits 1.75 real seconds
 * before StartLoad hands the scene to MySceneManager, whose callbacks move the bar and, if asked
 * to, hide the cover after a short delay.
 */
#include "shell/startup/screen_loading.hpp"

#include "engine/ui/slider.hpp"
#include "foundation/simple_log.hpp"
#include "shell/effects/rig_players.hpp"
#include "shell/startup/my_scene_manager.hpp"

namespace scoop {

void ScreenLoading::LoadScene(const std::string& sceneName, bool autoHideLoading) {
    SimpleLog::Log("Loading Scene:", sceneName);
    m_SceneName = sceneName;
    m_SplashLoader->UpdateUI();
    AnimShow(true);
    After(RealSeconds(1.75), [this, autoHideLoading] { StartLoad(autoHideLoading); });
}

void ScreenLoading::AnimShow(bool showLoadingImage) {
    m_ShowLoadingImg = IS_SHOWING_LOADING_IMG = showLoadingImage;
    UpdateProgress(0);
    m_Root->SetActive(true);
    m_PanelLoadingImg->SetActive(showLoadingImage);
    autoLoopAnim->PlayAnim();
}

// Above 0.95 the bar disappears, though the cover stays until AnimHide.
void ScreenLoading::UpdateProgress(float progress) {
    m_PrgBar->SetValue(progress);
    m_PrgBar->SetActive(progress <= 0.95f);
}

void ScreenLoading::StartLoad(bool autoHideLoading) {
    SimpleLog::Log("Start Load Scene", m_SceneName);
    MySceneManager::getInstance().LoadSceneAsync(
        m_SceneName, Guard([this](float progress) { UpdateProgress(progress); }), Guard([this, autoHideLoading] {
            if (autoHideLoading) After(RealSeconds(m_ShowBanner ? 1.5 : 0.5), [this] { AnimHide(); });
        }));
}

void ScreenLoading::AnimHide() {
    // Makes a repeated call harmless once the cover is down.
    if (!m_Root->IsActiveSelf()) return;
    const auto hide = [this] {
        m_Root->SetActive(false);
        IS_SHOWING_LOADING_IMG = false;
    };
    // With the picture the cover goes at once; without it, one frame later.
    if (m_ShowLoadingImg)
        hide();
    else
        After(NextFrame(), hide);
}

}  // namespace scoop
