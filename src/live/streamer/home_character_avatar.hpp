#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Rig;

// Where she sits on the home screen and at the start of a live: the table's back edge stands this far above the
// screen's bottom, whatever the screen's height, and what stands around her is placed from it. A taller screen shows
// more wall above her, rather than bare table below the food.
inline constexpr float kHomeTableHeight = 398;

// The streamer of the home screen and of the start of a live. She wears the saved skin and cheers when she is tapped;
// for that, her node or one below it needs a graphic that takes the pointer.
class HomeCharacterAvatar : public Component, public ClickHandler {
public:
    Ref<Rig> m_Character;
    bool m_CanInteract = true;
    bool isEmoting = false;
    float emotingTime = 3;

    void LoadSkeletonAssetData();
    // These two leave the running animations alone.
    void OnChangeSkin();
    void SetSkin(const std::string& skinName);
    void ResetState();
    void ToIdle();

    // She stays surprised, and ignores taps, until she is reset.
    void PlayAnimSurprised();
    void PlayAnimOpenMouth() { Express("before_eat"); }
    void PlayAnimHappy() { Express("happy"); }
    void PlayAnimGloating() { Express("gloat"); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Express(const std::string& animation);
    Routine WaitTillEndEmote();
};

}  // namespace scoop
