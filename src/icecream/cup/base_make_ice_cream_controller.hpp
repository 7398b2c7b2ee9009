#pragma once

#include <array>

#include "icecream/cup/ice_cream_state.hpp"
#include "icecream/making/making_controller.hpp"

namespace scoop {

class BlendStateController;
class ChooseIngredientProgressStep;
class GetCreamController;
class IceCreamController;
class Rig;

NAMED_ENUM(MakeIceCreamStep, None, Ingredient, Blender, Cup, ChooseIceCream, Siro, Decoration, Topping, PourTopping);

// Leads the player through the eight steps of the basic cup, for any mode and without a request. It records its steps
// only at the location MakeIceCream, and asks for interstitials only there and in versus.
class BaseMakeIceCreamController : public MakingController {
public:
    static constexpr std::size_t kMaxIngredients = 4;

    Ref<Node> m_TableBG_IngredientBlender, m_CuttingBoard;
    std::vector<Ref<Image>> m_ListImageIngredients;
    Ref<ChooseIngredientProgressStep> m_IngredientProgressStep;
    Ref<BlendStateController> m_BlendStateController;
    Ref<GetCreamController> m_GetCreamController;
    Ref<Rig> m_SiroAnimation, m_DemoSiro;
    Ref<Node> m_IngredientPos, m_BlendPos, m_CupPos, m_CreamPos, m_SiroPos;

    // During a transition, the step that was left.
    MakeIceCreamStep m_CurrentStep = MakeIceCreamStep::None;
    // In the order of choice.
    std::vector<const ICCreamSO*> chosenIceCreamList;
    // The cream in each slot, and the syrup; -1 for none.
    std::array<int, kCupSlots> creamIndexes{-1, -1, -1, -1};
    int siroIndex = -1;

    bool HasRequest() const override { return false; }
    void OnClickBtnDone() override;
    // A scoop has landed in slot 1 to 4.
    void ChooseCreamForSlot(int index, int slot);

    void Awake() override;

protected:
    explicit BaseMakeIceCreamController(GameEnums::LiveLocation location)
        : MakingController(IceCreamType::Basic, location) {}

    void ResetController() override;
    void EnterChooseIngredientStep() override;
    virtual void EnterChooseSiroStep();
    void EnterChooseDecorationStep() override;
    void EnterChooseToppingStep() override;
    void StartPouringToppingStep() override;
    void FinishStep() override;
    void RecordStep(int stepNumber, const std::string& material, float seconds) override;
    IceCreamCreationModel MadeRecipe() const override;

    bool IsChosen(const MaterialSO& item) const override;
    bool AcceptsChoice(const MaterialSO& item) const override;
    void ChooseItem(const MaterialSO& item, bool byUnlock) override;
    void OnChooseIngredient(int index) override;
    void OnChooseCup(int index) override;
    void OnChooseSiro(int index);
    std::string UnlockName(const MaterialSO& item) const override;

    // The player has confirmed the scoops, or the syrup.
    virtual void OnChooseDonePutCream() {}
    virtual void OnChooseDoneSiro() {}

private:
    IceCreamController& Cup() const;
    std::vector<int> ChosenIngredients() const;
    std::optional<ShowAdsInter_Step> Interstitial(ShowAdsInter_Step normal, ShowAdsInter_Step versus) const;
    void ShowIngredients();
    void OnDonePuttingIceCream();
    Routine IToBlendStep();
    Routine IToChooseCupStep();
    Routine IToChooseCreamStep();
    Routine IToChooseSiroStep();
    Routine PourSiro();
    void SwayBottle();

    std::string textChooseIngredient;
};

}  // namespace scoop
