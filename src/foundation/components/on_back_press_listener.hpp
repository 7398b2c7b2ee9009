#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// Calls a handler when the back key is let go. Every active listener hears the same release.
class OnBackPressListener : public Component {
public:
    Action m_OnBackPress;

    // Replaces the handler of a listener that the node already has.
    static OnBackPressListener& AddListenerForObject(Node& node, Action onBackPress);

    void Update() override;
};

}  // namespace scoop
