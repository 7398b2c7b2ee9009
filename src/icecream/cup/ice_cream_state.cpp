/*
 * Fills and clears the four slots of one cup stage. Slots count from 1 while the arrays count from
 * 0, so slot 4 is entry 3. Syrup is a rig animation: PlayAnimSyrup starts it from the beginning,
 * and SetSiroFullAnim then jumps to its end.
 */
#include "icecream/cup/ice_cream_state.hpp"

#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"

namespace scoop {

void IceCreamState::EnterMakingState() {
    BaseIceCreamState::EnterMakingState();
    for (const Ref<Image>& scoop : iceCream) scoop->SetEnabled(false);
    for (const Ref<Rig>& drip : siro) drip->ClearTracks();
}

void IceCreamState::SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) {
    // Throws std::bad_cast for a topping record of another kind.
    const auto& patches = dynamic_cast<const ICToppingSO&>(topping);
    PlaceTopping(0, patches.m_ToppingIceCream, setAsLastState);
    PlaceTopping(1, patches.m_ToppingIceCream2, setAsLastState);
    PlaceTopping(2, patches.m_ToppingIceCream3, setAsLastState);
    PlaceTopping(3, patches.m_ToppingIceCream4, setAsLastState);
}

void IceCreamState::SetIceCream(const Picture& sprite, int slot) {
    if (slot < 1 || slot > kCupSlots) return;
    iceCream[slot - 1]->picture = sprite;
    // An empty picture hides the scoop.
    iceCream[slot - 1]->SetEnabled(static_cast<bool>(sprite));
}

void IceCreamState::SetSiro(const ICSiroSO& syrup, bool full) {
    if (syrup.cream_skin.empty()) return;
    for (const Ref<Rig>& drip : siro) drip->SetSkin(syrup.cream_skin);
    if (full) SetSiroFullAnim();
}

void IceCreamState::SetSiroFullAnim() {
    PlayAnimSyrup();
    // Current(0) needs the track that PlayAnimSyrup has just started, since EnterMakingState
    // clears the tracks.
    for (const Ref<Rig>& drip : siro) drip->Current(0)->SeekToEnd();
}

void IceCreamState::PlayAnimSyrup() {
    for (int slot = 1; slot <= kCupSlots; ++slot) siro[slot - 1]->SetAnimation(0, SiroAnim(slot), false);
}

void IceCreamState::RemoveSiro() {
    for (const Ref<Rig>& drip : siro) drip->SetEnabled(false);
}

}  // namespace scoop
