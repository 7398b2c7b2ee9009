#pragma once

#include "modes/serving/serving_panels.hpp"

namespace scoop {

// The start panel, which also leads to the ingredient guide.
class PJStartPlayController : public ServingStartPanel {
public:
    PJStartPlayController& SetOnClickIngredientHint(Action action) {
        _onClickIngredientHint = std::move(action);
        return *this;
    }
    void OnClickIngredientHint() {
        if (_onClickIngredientHint) _onClickIngredientHint();
    }

private:
    Action _onClickIngredientHint;
};

class PJConfirmEndController : public ServingConfirmPanel {
public:
    PJConfirmEndController() : ServingConfirmPanel("PJConfirmEndController") {}
};

}  // namespace scoop
