#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class AudioSource;
class Image;
class Particles;
class Rig;

// Fanning the hot cream. The bar fills while the finger is down, in as many goes as the player likes.
class CoolingStateController : public Component, public PressHandler, public DragHandler {
public:
    Ref<Node> m_Bar, m_TutHand, m_TxtGuide, m_FanOriginalPos;
    Ref<Image> m_ProgressImage;
    Ref<Rig> m_Fan;
    // What the fan blows away, and the steam that goes on rising.
    Ref<Particles> m_SmokeParticle, m_SmokePotParticle;
    Ref<AudioSource> m_CoolingAudioSource;
    float m_TimeCooling = 5;
    float m_TimeToVibrate = 0.2f;

    Event<> m_OnDoneCool;

    void StartCooling();
    void Show();
    void ResetData();
    void DoneCooling();
    void HidePotParticle();
    void StopCoolingSound();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

private:
    void Rest();

    bool m_IsCooling = false;
    bool m_CanCool = false;
    float currentTime = 0;
    float timeToVibrate = 0;
};

}  // namespace scoop
