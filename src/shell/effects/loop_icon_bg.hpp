#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Image;
class RemoteImage;

// A tiled pattern that drifts, unless the device is weak or short of battery or memory. The configuration can replace
// its picture.
class LoopIconBG : public Component {
public:
    // Both are taken from the same node unless set.
    Ref<Image> m_MainTexture;
    Ref<RemoteImage> m_RemoteImage;
    Color m_MainColor = kWhite.WithAlpha(0.06f);
    Vec2 m_ScrollDirect{0.5f};
    float m_ScrollSpeed = 1;
    bool m_UpdateEffect = true;

    void UpdateUI();

    void Start() override;
    void Update() override;
};

}  // namespace scoop
