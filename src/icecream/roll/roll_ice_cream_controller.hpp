#pragma once

#include <vector>

#include "icecream/made/base_ice_cream.hpp"

namespace scoop {

class Image;

// One stage of a cup of rolls. The middle decoration stands on top.
class RollIceCreamState : public BaseIceCreamState {
public:
    std::vector<Ref<Image>> creamImgList;
    bool m_HaveTopping = true;

    void EnterMakingState() override;
    void SetTopping(const ToppingMaterialSO& topping, bool setAsLastState) override;
    void SetIceCream(const Picture& sprite);
};

// The rolled ice cream in its cup: rolls of one cream, three decorations and a topping. Each bite takes a roll.
class RollIceCreamController : public BaseIceCream {
public:
    // In the holder, which is emptied first; null if the recipe names no known cup.
    static RollIceCreamController* GetIceCreamControllerFromModel(const IceCreamCreationModel& model, bool makingState,
                                                                  Node* holder = nullptr);

    // Where a roll flies to as it is put in.
    Ref<Node> m_Opening;

    // Every bite is the same cream; -1 for none.
    int GetBiteFromState() const { return creamIndex; }

    void SetIceCreamFromModel(const IceCreamCreationModel& model) override;
    void SetIceCream(const ICRollCreamSO* cream);
    // Empties the first stage, and fills it again roll by roll, counted from 1.
    void HideCream();
    void ShowCream(int number);
    void ResetData() { creamIndex = -1; }

private:
    const std::vector<Ref<Image>>& Rolls() const;

    int creamIndex = -1;
};

}  // namespace scoop
