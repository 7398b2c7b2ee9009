#pragma once

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Rig;

enum class TrayState { None, CanScoop };

// A tub of cream. A spoon that stays over it begins a scoop, which then completes wherever the spoon goes.
class IceCreamRaw : public Component, public HoverHandler {
public:
    Ref<Rig> m_Anim;
    float m_WaitToPutTime = 1.5f;
    // The first two with the cream's index.
    Event<int> m_OnGettingIceCream, m_OnPickCreamUp;
    Event<> m_OnLeaveIceCream;

    int CreamIndex() const { return m_CreamIndex; }
    void SetIceCream(const ICCreamSO& cream);
    void EnableGetCream(bool enable) { m_CanGetCream = enable; }
    // Gives up a scoop that has begun.
    void Rest();

    void Awake() override;
    void Update() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    int m_CreamIndex = -1;
    float m_WaitBeforeDoScoop = 1;
    float currentTime = 0;
    bool m_IsOnPutRange = false;
    bool m_CanGetCream = false;
    TrayState m_CurrentState = TrayState::None;
};

}  // namespace scoop
