#pragma once

#include "icecream/cup/ice_cream_state.hpp"
#include "icecream/made/base_ice_cream.hpp"

namespace scoop {

// The basic cup: four scoops, a syrup, three decorations and a topping. It is eaten from the last scoop to the first.
class IceCreamController : public BaseIceCream {
public:
    // A finished cup in the holder, which is emptied first; null if the recipe names no known cup.
    static IceCreamController* GetIceCreamControllerFromModel(const IceCreamCreationModel& model,
                                                              Node* holder = nullptr);

    // Where scoops land, and where a spoon starts.
    Ref<Node> m_IceCreamPlacement;
    // The outlines of the slots, shown while scooping.
    Ref<Node> m_HollowContainer;
    std::vector<Ref<Node>> m_HollowShapes;

    // The cream in slot 1 to 4; -1 for none.
    int CreamIndex(int slot = 1) const;
    int SiroIndex() const { return siroIndex; }
    // The cream of the bite that is taken from that state; -1 for none.
    int GetBiteFromState(int state) const { return CreamIndex(kCupSlots + 1 - state); }

    void EnterMakingState() override;
    void SetIceCreamFromModel(const IceCreamCreationModel& model) override;
    void SetIceCream(const ICCreamSO* cream, int slot);
    void SetSiro(const ICSiroSO* siro, bool full);
    void PlayAnimPourSiro();
    void RemoveSiro();
    void SetEnableHollow(bool enable);
    // Shows only that outline, counted from 0.
    void SetEnableHollowImg(int index);
    void ResetData();

private:
    std::array<int, kCupSlots> creamIndex{-1, -1, -1, -1};
    int siroIndex = -1;
};

}  // namespace scoop
