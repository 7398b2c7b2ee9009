#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// Makes the image on its node cover the parent in its picture's proportions, through an AspectRatioFitter that it adds
// if need be. Call it again after changing the picture.
class MyAspectRatioScaler : public Component {
public:
    void UpdateAspectRatioScaler();

    void Awake() override { UpdateAspectRatioScaler(); }
};

// A picture's pixels have the proportions of its bounds, so the two scalers agree.
class MyImageAspectRatioScaler : public MyAspectRatioScaler {};

}  // namespace scoop
