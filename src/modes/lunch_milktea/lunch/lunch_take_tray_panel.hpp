#pragma once

#include "engine/core/component.hpp"
#include "modes/natural_walk.hpp"

namespace scoop {

class HomeCharacterAvatar;
class PopupLunch;
class TransformFollower;

// The opening of a visit: the streamer walks in, picks up a tray and walks on to the menu. It takes no input.
class LunchTakeTrayPanel : public Component {
public:
    Ref<PopupLunch> m_ParentPopup;
    Ref<HomeCharacterAvatar> m_Character;
    Ref<Node> m_CharacterTransform;
    Ref<TransformFollower> m_TrayFollower;
    Ref<Node> m_TrayStartPos, m_TrayFollowPos, customerStartPosition, customerExitPosition;
    float moveDuration = 1.5f;
    Ease moveEase = Ease::OutBack;
    NaturalWalk gait;
    float stepSoundVolume = 0.3f;

    void Show();
    void HidePanel() { SetActive(false); }
    void ResetPanel();

private:
    Routine WalkIn();
    // Takes moveDuration, however long its steps turn out.
    Routine Walk(Vec2 target);
    void StandAt(Vec2 position);

    Tween _moveSequence;
    float timeStartStep = 0;
};

}  // namespace scoop
