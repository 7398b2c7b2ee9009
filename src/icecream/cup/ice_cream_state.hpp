#pragma once

#include <array>

#include "icecream/made/base_ice_cream_state.hpp"

namespace scoop {

class Image;
class Rig;

inline constexpr int kCupSlots = 4;

// One stage of the basic cup: a scoop, a drip of syrup and a patch of topping for each slot.
class IceCreamState : public BaseIceCreamState {
public:
    // Slot 1 first.
    std::array<Ref<Image>, kCupSlots> iceCream;
    std::array<Ref<Rig>, kCupSlots> siro;

    // "Syrup_1" to "Syrup_4".
    static std::string SiroAnim(int slot) { return "Syrup_" + std::to_string(slot); }

    void EnterMakingState() override;
    void OnShown() override { SetSiroFullAnim(); }
    void SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) override;

    void SetIceCream(const Picture& sprite, int slot);
    void SetSiro(const ICSiroSO& syrup, bool full);
    void SetSiroFullAnim();
    void PlayAnimSyrup();
    void RemoveSiro();
};

}  // namespace scoop
