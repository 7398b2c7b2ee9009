#pragma once

// Small motions for the SDK's screens.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {
class Image;
}

namespace scoop::sdk {

// Pulses an image's alpha, there and back, for as long as it is active. The phases run on the game clock, the pauses on
// the real one.
class FadeScript : public Component {
public:
    Ref<Image> img;
    float delay = 0;
    // The length of one phase; with 0 the image stays transparent.
    float time = 1;
    Vec2 fromTo{0.1f, 1};
    // The pauses after a forward and after a backward phase.
    Vec2 delayEach{0.2f, 0.2f};

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Pulse();
};

// Turns steadily, whatever the time scale.
class RotateScriptSmooth : public Component {
public:
    float degreesPerSecond = 120;

    void Update() override;
};

// Turns by `angle` every `time` seconds of real time.
class RotateScriptSnap : public Component {
public:
    float time = 0.1f;
    float angle = -45;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
};

// Stops game time while it is enabled, and then restores the scale that it found.
class StopTime : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Last = 1;
};

}  // namespace scoop::sdk
