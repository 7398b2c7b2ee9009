#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Image;
class NotificationData;
class Rig;
class Text;

// How far the player is through the level, from 0 to 1; a level without a row counts as full.
float LevelProgress();

// The home screen's card with the streamer's face, the player's name, the level and its bar.
class PlayerInfoPanel : public Component {
public:
    static inline Ref<PlayerInfoPanel> instance;
    // Builds it on a node of about 300 x 88.
    static void Build(Node& root);

    Ref<Text> txtName, txtLevel;
    Ref<Image> progressBar;
    Ref<Rig> m_Portrait;

    void UpdateUI();
    void UpdateProgressBar();
    void PlayExpUpAnim(const NotificationData& data);
    void OnChangeUsername();
    void OnClick();
    void OnClickProfile();
    void OnClickChangeUsername();

    void Awake() override;
    void OnEnable() override { UpdateUI(); }
};

}  // namespace scoop
