#pragma once

#include <string>

#include "foundation/single_instance.hpp"

namespace scoop {

class AutoLoopAnim;
class Image;
class Slider;

// The two pictures of a loading screen, which show as they were built.
class SplashLoader : public Component {
public:
    Ref<Image> imgSplash, imgLogo;

    void UpdateUI() {}
};

// A loading screen with a progress bar, for a load that reports its progress.
class ScreenLoading : public SingleInstance<ScreenLoading> {
public:
    static inline bool IS_SHOWING_LOADING_IMG = false;

    static ScreenLoading& getInstance() { return InstanceOrLoad("Prefabs/Manager/ScreenLoading", "ScreenLoading"); }

    Ref<Slider> m_PrgBar;
    Ref<Node> m_Root, m_PanelLoadingImg;
    // Keeps the screen a second longer after the load.
    bool m_ShowBanner = false;
    Ref<AutoLoopAnim> autoLoopAnim;
    Ref<SplashLoader> m_SplashLoader;

    void LoadScene(const std::string& sceneName, bool autoHideLoading);
    void AnimShow(bool showLoadingImage);
    void UpdateProgress(float progress);
    void StartLoad(bool autoHideLoading);
    void AnimHide();

private:
    std::string m_SceneName;
    bool m_ShowLoadingImg = true;
};

}  // namespace scoop
