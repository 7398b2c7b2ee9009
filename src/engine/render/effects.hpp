#pragma once

#include "engine/render/graphic.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// Clips its node's descendants, and the pointer, to the node's rectangle.
class RectMask : public Component {};

// Clips its node's descendants to where the Image on the same node is opaque, fill included.
class Mask : public Component {
public:
    explicit Mask(bool show = true) : showMaskGraphic(show) {}

    bool showMaskGraphic;
    // Shows them where it is not opaque instead: a bite.
    bool inverted = false;
};

// Dims its rectangle except for a rounded hole around a target, and lets the pointer through the hole.
class Dimmer : public Graphic {
public:
    Dimmer();

    Ref<Node> target;
    float padding = 12;
    float cornerRadius = 24;

    // In screen pixels; empty without a target.
    Rect Hole() const;
    void Draw(DrawContext& context) override;
};

// A bright band that sweeps over the Image on the same node, in unscaled time, from Play on.
class Shine : public Component {
public:
    float duration = 0.7f;
    float loopDelay = 1.5f;
    bool loop = true;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // How far the band has come, from 0 to 1; none between sweeps and while disabled.
    std::optional<float> Sweep() const;

private:
    std::optional<float> m_StartedAt;
};

}  // namespace scoop
