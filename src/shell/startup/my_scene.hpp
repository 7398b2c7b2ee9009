#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// The base of the component that runs a scene.
class MyScene : public Component {
public:
    void TrackView() const;
};

}  // namespace scoop
