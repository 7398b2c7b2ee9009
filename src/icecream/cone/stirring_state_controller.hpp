#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Image;
class Particles;
class Rig;
class TrackEntry;

// Stirring the pot until its colour has changed. Only the time in which the finger moves counts.
class StirringStateController : public Component, public PressHandler, public DragHandler {
public:
    Ref<Rig> m_PotAnim;
    Ref<Particles> m_BubbleParticle;
    Ref<Image> m_ProgressImage;
    // The hand shows whenever the player rests, the guide all the time.
    Ref<Node> m_Tut, m_StirGuide;
    float m_TimeStirring = 5;
    float dragThreshold = 0.1f;
    float m_TimeToCheckDrag = 0.2f;

    // At every press.
    Event<> m_OnStartStirring;
    Event<> m_OnDoneStirring;

    void StartStirring();
    void ResetData();
    void DoneStirring();
    void HideBubbleParticle();
    void EndPouring() { SetActive(false); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

private:
    void SetStirring(bool stirring);
    void Pause();

    Ref<TrackEntry> m_ColorChangeTrack, m_StirringTrack, m_StirSpoonTrack;
    bool m_CanStir = false;
    bool m_IsStirring = false;
    Vec2 lastPointerPosition{0};
    float timeLastDrag = 0;
    float stirTimeScale = 1;
};

}  // namespace scoop
