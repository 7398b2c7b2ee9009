#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class AudioSource;
class Image;
class Rig;
class TrackEntry;

// The water machine. It pours while it is held, and the glass is full after m_TimePouring over any number of presses.
class LunchTakeClearWater : public Component, public PressHandler {
public:
    float m_TimePouring = 4.067f;
    float m_TimeToVibrate = 0.2f;
    Ref<Node> m_Bar, m_TutHand;
    Ref<Image> m_ProgressImage;
    Ref<Rig> m_MachineWater;
    Ref<AudioSource> m_PourWaterSound;
    Event<> m_OnDonePouring;

    void Show();
    void Hide() { SetActive(false); }
    void ResetData();
    // Shows it, ready to be pressed.
    void StartPouring();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

private:
    void OpenTap();
    // Gives the seconds until the last drop.
    float CloseTap();

    Ref<TrackEntry> m_WaterFill;
    float m_WaterFillTimeScale = 1;
    bool m_CanPour = false;
    bool m_IsPouring = false;
    float currentTime = 0;
    float timeToVibrate = 0;
};

}  // namespace scoop
