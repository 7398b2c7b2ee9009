#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Image;

// A player's picture from the network.
class UserAvatar : public Component {
public:
    Ref<Image> image;

    void LoadAvatar(const std::string& url);
};

}  // namespace scoop
