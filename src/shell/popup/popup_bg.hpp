#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Image;

inline constexpr Color kPopupDim = kBlack.WithAlpha(200 / 255.0f);

// The dimmed backdrop of a popup, which reaches well beyond its parent so that no edge shows.
class PopupBG : public Component {
public:
    Ref<Image> m_ImgBG;
    Color m_ColorBG = kPopupDim;

    void Awake() override;
    void Start() override;
};

}  // namespace scoop
