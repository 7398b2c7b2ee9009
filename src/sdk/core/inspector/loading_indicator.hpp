#pragma once

#include "engine/core/component.hpp"

namespace scoop::sdk {

// Hosts the routines of objects that are no components. It outlives scene loads.
class RoutineRunner : public Component {
public:
    static RoutineRunner& Instance();
};

// An orange square that spins in the middle of the screen, from its construction until StopLoading.
class LoadingIndicatorWithoutComponent {
public:
    LoadingIndicatorWithoutComponent();

    void StartLoading();
    void StopLoading();

private:
    Ref<Node> canvasObject, loadingImageObject;
};

}  // namespace scoop::sdk
