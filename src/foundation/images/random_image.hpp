#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class Image;

// Shows a random picture of a list, and another every few seconds of real time for as long as it exists.
class RandomImage : public Component {
public:
    Ref<Image> m_Img;
    std::vector<Picture> m_ListImages;
    float m_Duration = 5;

    void LoadRandomImage();

    void Start() override { LoadRandomImage(); }
};

}  // namespace scoop
