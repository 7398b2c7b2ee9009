#pragma once

#include <vector>

#include "icecream/made/base_ice_cream_state.hpp"

namespace scoop {

class Image;

// One stage of a cone: its cream, a decoration on either side and at most one patch of topping.
class ConeIceCreamState : public BaseIceCreamState {
public:
    std::vector<Ref<Image>> creamImgList;
    // For each image, which of the cream's sprites it shows.
    std::vector<int> creamIndexList;
    // The part that has to reach the mouth for the next bite.
    Ref<Node> m_RectEat;
    bool m_HaveTopping = true;
    // Shows what is left of the topping after a bite.
    bool m_UseEatingTopping = false;

    void EnterMakingState() override;
    void SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) override;

    // An image whose sprite the cream lacks shows nothing.
    void SetIceCream(const std::vector<Picture>& sprites);
    void HideCreamDecoTopping();
};

}  // namespace scoop
