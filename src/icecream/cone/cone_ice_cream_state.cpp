/*
 * Dresses one stage of a cone: creamIndexList matches the cream's sprites to the images, and a
 * topping goes to the first place in m_Toppings. Making begins with the cream images disabled,
 * until SetIceCream enables them again.
 */
#include "icecream/cone/cone_ice_cream_state.hpp"

#include "engine/render/image.hpp"

namespace scoop {

void ConeIceCreamState::EnterMakingState() {
    BaseIceCreamState::EnterMakingState();
    for (const Ref<Image>& image : creamImgList) image->SetEnabled(false);
}

void ConeIceCreamState::SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) {
    if (!m_HaveTopping) return;
    if (!m_UseEatingTopping) return PlaceTopping(0, topping.m_ToppingIceCream, setAsLastState);
    // This stage needs the topping's eating template, so a topping of another type leaves it as it
    // was.
    if (const auto* own = dynamic_cast<const ICConeToppingSO*>(&topping)) PlaceTopping(0, own->m_EatingTopping, true);
}

void ConeIceCreamState::SetIceCream(const std::vector<Picture>& sprites) {
    if (sprites.empty() || creamImgList.size() != creamIndexList.size()) return;
    for (std::size_t i = 0; i < creamImgList.size(); ++i) {
        const int sprite = creamIndexList[i];
        // With three sprites, index 2 is shown, while 3 or -1 disables its image.
        const bool known = sprite >= 0 && sprite < std::ssize(sprites);
        creamImgList[i]->SetEnabled(known);
        if (known) creamImgList[i]->picture = sprites[sprite];
    }
}

void ConeIceCreamState::HideCreamDecoTopping() {
    // SetIceCream changes only the enabled flag, so a cream set later does not bring these images
    // back.
    for (const Ref<Image>& image : creamImgList) image->SetActive(false);
    for (const Ref<Node>& slot : {m_DecoLeftSlot, m_DecoRightSlot})
        if (slot) slot->SetActive(false);
    for (const ToppingPlace& place : m_Toppings) place.parent->SetActive(false);
}

}  // namespace scoop
