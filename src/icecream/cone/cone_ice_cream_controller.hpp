#pragma once

#include "icecream/cone/cone_ice_cream_state.hpp"
#include "icecream/made/base_ice_cream.hpp"

namespace scoop {

// A swirl of one cream in a cone, with two decorations and a topping. Its tip is on its origin. While it is being made
// it shows a stage of its own, in a stand; the stages of eating have no stand, since they are carried to the mouth.
class ConeIceCreamController : public BaseIceCream {
public:
    // The two halves of that stand, drawn around the cone's origin.
    static constexpr char kStandBack[] = "Images/IceCream/Cone/stand_back";
    static constexpr char kStandFront[] = "Images/IceCream/Cone/stand_front";

    // A cone in the holder, which is emptied first; null if the recipe names no known cone.
    static ConeIceCreamController* GetIceCreamControllerFromModel(const IceCreamCreationModel& model, bool makingState,
                                                                  Node* holder = nullptr);

    Ref<ConeIceCreamState> makingState;

    // Off, it shows the whole cone, ready to be eaten.
    void SetMakingState(bool enable);
    void SetIceCreamFromModel(const IceCreamCreationModel& model) override;
    void SetIceCream(const ICConeCreamSO* cream);
    // Every bite is of the one cream.
    int GetBiteFromState() const { return creamIndex; }
    // Where the current state is bitten; null before the first state is set and once it is eaten.
    Node* EatRect() const;
    void ResetData() { creamIndex = -1; }

protected:
    BaseIceCreamState& MakingStage() const override { return *makingState; }

private:
    int creamIndex = -1;
};

}  // namespace scoop
