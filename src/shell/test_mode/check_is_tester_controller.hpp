#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// The hidden ways into the test mode, behind an avatar and a label of an ordinary screen.
class CheckIsTesterController : public Component {
public:
    // For a tester only: switches cheat mode on, and shows or hides the test panel.
    void OnClickAva();
    // For anyone: the third tap asks for a gift code.
    void OnClickText();
    void ResetCountClick() { m_CountClickAva = 0; }

    void OnEnable() override { ResetCountClick(); }

private:
    int m_CountClickAva = 0;
    RoutineHandle m_ResetWait;
};

}  // namespace scoop
