#pragma once

#include "icecream/cup/base_make_ice_cream_controller.hpp"

namespace scoop {

class PopupPK;

// The basic cup for a versus match: nobody has asked for it, and the match follows its done screen.
class MakeIceCreamController_PK : public BaseMakeIceCreamController {
public:
    MakeIceCreamController_PK() : BaseMakeIceCreamController(GameEnums::LiveLocation::PK) {}

    Ref<PopupPK> m_ParentPopup;
    Ref<Image> m_Wall;

    void ChangeBackground();
    // For debugging: finishes at once, with a random recipe and a perfect pour.
    void TestDone();

protected:
    void EnterChooseIngredientStep() override;
    Task<> ShowDoneScreen(IceCreamCreationModel iceCreamModel, Vec2 iceCreamPos, bool result) override;
};

}  // namespace scoop
