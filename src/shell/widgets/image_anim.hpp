#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {

class Image;

// An icon that is either a picture or one of several animated nodes, which are known by name.
class ImageAnim : public Component {
public:
    Ref<Image> img;
    std::vector<Ref<Node>> anims;

    // An empty path keeps the picture.
    void LoadImages(const std::string& fileName, const std::string& path);
    void ShowAnim(const std::string& name);
};

}  // namespace scoop
