#pragma once

#include <optional>

#include "data/records/base_response.hpp"
#include "engine/core/named_enum.hpp"
#include "shell/startup/my_scene.hpp"

namespace scoop {

NAMED_ENUM(HomeSubScreen, None = -1, Home, BeginLive, MakeIceCream, Live, Decoration);

// What the play screens ask of the game scene, which lies above them.
class GameScenePort : public MyScene {
public:
    // Null outside the game scene.
    static inline Ref<GameScenePort> current;

    HomeSubScreen m_CurrentSubScreen = HomeSubScreen::None;

    // Back to the home screen; with a reward, its level-up and achievement popups follow.
    virtual void ResetToMain(std::optional<BaseRewardResponse> response = std::nullopt) = 0;
    virtual void ToLiveMukbangScreen() = 0;
    // The home screen comes next, after a live's reward and the transition: its pictures are fetched meanwhile.
    virtual void ExpectHome() = 0;
    virtual void ShowUIHome() = 0;
    virtual void HideUIHome() = 0;
    // The wall behind the streamer, which would hide a screen that is drawn in the world.
    virtual void ShowHomeWall(bool shown) = 0;
};

}  // namespace scoop
