#pragma once

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

// Pictures of the home screen that can be replaced from afar. Each acts once, on the image of its own node.
namespace scoop {

class Particles;

// The background, from the server's "home_bg", with its ambient effect.
class HomeBg : public Component {
public:
    Ref<Particles> m_HomeFX;

    void Start() override;
};

// The start control, from the server's "main_button_img".
class MainButton : public Component {
public:
    void Start() override;
};

// The start control in one of its two built-in looks.
class MainBtnScript : public Component {
public:
    Picture m_MainSprite, m_AltSprite;

    void UpdateBtn();
    void Start() override { UpdateBtn(); }

private:
    bool isInitedBtn = false;
};

}  // namespace scoop
