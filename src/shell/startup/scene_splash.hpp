#pragma once

#include "engine/core/event.hpp"
#include "shell/startup/my_scene.hpp"

namespace scoop {

class Image;

// The start-up sequence. It opens the database, starts the SDK and the managers, waits for the kernel, makes sure that
// there is a player, gives an app-open advertisement a bounded chance, and loads the game scene behind the transition.
class SceneSplash : public MyScene {
public:
    Ref<Image> m_PrgBar;
    // Where the higher layers start what is theirs, once the settings are loaded.
    Event<> onInitApp;

    void Start() override;
    void Update() override;

private:
    void InitApp();
    void CheckFirstOpen();
    void OnSDKInitComplete();
    void DoneInit();
    void CheckLogin();
    void NextPhraseLoading();
    void OpenNextScene();
    Routine ITryShowAppOpen();
    static void DoOpenNextScene();

    int loading_phrase = 0;
    float loading_time_start = 0;
    float loadingProgress = 0;
};

}  // namespace scoop
