#pragma once

#include <span>
#include <vector>

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class Image;
class Rig;

// The blending step. Each ingredient has a blender of its own; they run while the button is held, and when that has
// added up to the blending time they pour their cream out and the step ends by itself.
class BlendStateController : public Component {
public:
    std::vector<Ref<Rig>> m_BlenderAnimation;
    Ref<Node> m_Bar, m_Guide, m_BlendBtn, m_BlendImg, m_BlendPressImg, m_TutAnim;
    Ref<Image> m_ProgressImage;
    float m_TimeBlending = 5;
    float m_TimeToVibrate = 0.2f;
    // The columns, and the rows while blending and while pouring.
    float m_XPos = 150;
    float m_MinYPos = -117, m_MaxYPos = 126;
    float m_MinYPosAfter = -117, m_MaxYPosAfter = 126;
    Event<> m_OnDoneBlend;

    void SetIceCream(std::vector<const ICCreamSO*> listCream);
    void Show();
    void OnPointerDown();
    void OnPointerUp();

    void Update() override;
    void OnDisable() override;

private:
    std::span<const Ref<Rig>> ActiveBlenders() const;
    Vec2 PlaceOf(std::size_t blender, float lower, float upper) const;
    void ResetData();
    Routine Intro();
    void ShowControls(bool show);
    void ShowPressed(bool pressed);
    void DoneBlending();

    std::vector<const ICCreamSO*> m_ListCream;
    float currentTime = 0;
    float timeToVibrate = 0;
    bool m_IsBlending = false;
    bool m_CanBlend = false;
    bool firstClick = false;
};

// The blender's last animation, whose last frame is a full tub.
std::string PourAnimation(const ICCreamSO& cream);

}  // namespace scoop
