#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Text;

// Names the player, the build and the server on the label of its node, shortly after it starts.
class AppVersionLabel : public Component {
public:
    Ref<Text> text;

    void UpdateVersionInfo();

    void Start() override;
};

// Shows "v." and the application's version on the label of its node.
class LbVersion : public Component {
public:
    void UpdateVersion();

    void Awake() override { UpdateVersion(); }
};

}  // namespace scoop
