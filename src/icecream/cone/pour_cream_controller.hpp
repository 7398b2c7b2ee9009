#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class AudioSource;
class Image;
class Rig;
class TrackEntry;

// Holding the machine's lever. Cream swirls up the cone while the finger is down, and is complete with the bar.
class PourCreamController : public Component, public PressHandler {
public:
    Ref<Node> m_Bar, m_TutHand, m_TextTut;
    Ref<Image> m_ProgressImage;
    Ref<Rig> m_MachineCream;
    Ref<AudioSource> m_PourCreamSound;
    float m_TimePouring = 4.067f;

    Event<> m_OnDonePouring;

    void StartPouring();
    void Show();
    void ResetData();
    void DonePouring();
    void StopPourCreamSound();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

private:
    void ShowGuides(bool show);
    void CloseLever();

    Ref<TrackEntry> m_ConeCreamTrack;
    bool m_IsPouring = false;
    bool m_CanPour = false;
    float currentTime = 0;
    float pourTimeScale = 1;
};

}  // namespace scoop
