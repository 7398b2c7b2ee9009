#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class Image;

// Gives a watch-ad button another picture while no rewarded video is ready. It looks when it is enabled and started,
// and at each "OnRewardedVideoStateChange" message.
class ButtonRewardedVideo : public Component {
public:
    // Takes the image's present picture as the active one.
    void InitComponents();
    void UpdateUI();
    void OnRewardedVideoStateChange() { UpdateUI(); }

    void Awake() override { InitComponents(); }
    void OnEnable() override;
    void Start() override { UpdateUI(); }
    void OnDisable() override;

    // When unset, the image on this node.
    Ref<Image> m_ImgCurrent;
    Picture m_SpriteBtnInActive;
    Picture m_SpriteBtnActive;
};

}  // namespace scoop
