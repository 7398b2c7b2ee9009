#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class MilkteaGameController;

// The way into the milk-tea shop and out of it.
class MilkteaScene : public Component {
public:
    static constexpr char kName[] = "MilkteaScene";

    Ref<MilkteaGameController> gameController;

    // Goes home once, however often it is asked.
    void OnClickClose();

    void Awake() override;
    void Start() override;

private:
    bool m_Leaving = false;
};

}  // namespace scoop
