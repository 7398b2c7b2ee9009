#pragma once

#include "content/items/materials.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class BaseIceCream;
class Image;
class Particles;
class Rig;
class Text;

// The last step of every kind. Topping flows, and a bar fills, while the finger drags the bottle about. The pour ends
// when the finger is lifted past the minimum, or when the bar is full; a zone placed at random is the perfect amount.
class PourToppingController : public Component, public PressHandler, public DragHandler {
public:
    // The arrow and the two zones are anchored to the bar's left edge.
    Ref<Node> m_Bar, m_Arrow, m_GoalRect, m_NormalRect;
    Ref<Node> m_ToppingAnimationTransform, minPos, maxPos, m_ParticlePlacement;
    Ref<Rig> m_ToppingAnimation;
    Ref<Image> m_ToppingBottle;
    Ref<Node> m_Tut, m_FocusProgress;
    Ref<Text> m_PerfectGoldText;
    float m_DragSpeed = 1;
    float dragThreshold = 0.1f;
    float m_TimeToCheckDrag = 0.2f;

    Ref<BaseIceCream> m_IceCream;
    // At every press.
    Event<> m_OnStartPouring;
    Event<ToppingState> m_OnDonePouring;

    void StartPouring();
    void SetTopping(const ToppingMaterialSO* toppingSO);
    void Setup();
    void ResetData();
    void EndPouring() { SetActive(false); }
    ToppingState CurrentToppingState() const { return currentToppingState; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { StopParticles(); }
    void Update() override;
    void OnDisable() override { CloseFocus(); }

private:
    float Fraction() const { return currentTime / m_TimePouring; }
    ToppingState StateOf(float fraction) const;
    void FollowPointer(Vec2 position);
    void Lean(bool lean);
    void StopFlow();
    void StopParticles();
    void CloseFocus();
    void DonePouring();

    Ref<Particles> m_ToppingParticle;
    bool m_CanPour = false;
    bool m_IsPouring = false;
    bool isLeaningAnim = false;
    float m_TimePouring = 5;
    float m_MinTimePouring = 1;
    float currentTime = 0;
    float timeLastDrag = 0;
    // Fractions of the bar.
    float minPouring = 0, minPerfect = 0, maxPerfect = 0;
    float barWidth = 1;
    Vec2 lastPointerPosition{0};
    ToppingState currentToppingState = ToppingState::None;
};

// Writes the gold that a perfect pour earns in the current game mode; in a mode that pays none the label is left alone.
void ShowPerfectBonus(Text& label);

}  // namespace scoop
