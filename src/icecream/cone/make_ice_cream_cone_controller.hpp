#pragma once

#include "icecream/making/making_controller.hpp"

namespace scoop {

class AudioSource;
class CookingStateController;
class CoolingStateController;
class PourCreamController;
class Rig;

NAMED_ENUM(MakeConeIceCreamStep, None, Ingredient, CookIngredient, Cooling, Cone, PourCream, Decoration, Topping,
           PourTopping);

// Makes one cone: a flavour is cooked, cooled and poured into the machine, swirled into the chosen cone, decorated and
// topped. The chosen cone is the base's cupIndex.
class MakeIceCreamConeController : public MakingController {
public:
    explicit MakeIceCreamConeController(GameEnums::LiveLocation location = GameEnums::LiveLocation::MakeIceCream_Cone)
        : MakingController(IceCreamType::Cone, location) {}

    Ref<CookingStateController> m_CookingStateController;
    Ref<CoolingStateController> m_CoolingStateController;
    Ref<PourCreamController> m_PourCreamController;
    Ref<Rig> m_Pot, m_Kitchen, m_Syrup, m_Machine;
    Ref<Node> m_IngredientPos, m_PourIngredientPos, m_CookingPos, m_CoolingPos, m_CoolingPosAfter, m_ConePos,
        m_PourCreamPos;
    // The kitchen's wall, and its counter, which moves with the table.
    Ref<Node> m_TableBG_Cooking, m_KitchenCounter;
    Ref<Node> m_SampleConeContainer;
    Ref<AudioSource> m_PourOutCreamSource;

    MakeConeIceCreamStep m_CurrentStep = MakeConeIceCreamStep::None;

    void OnClickBtnDone() override;
    void StopPourSound();

    void Awake() override;
    void OnDisable() override { StopPourSound(); }

protected:
    void ResetController() override;
    void FinishStep() override;

    void EnterChooseIngredientStep() override;
    virtual void EnterCookingStep();
    virtual void EnterCoolingStep();
    void EnterChooseConeStep();
    virtual void EnterPourCreamStep();
    void EnterChooseDecorationStep() override;
    void EnterChooseToppingStep() override;
    void StartPouringToppingStep() override;

    void OnChooseIngredient(int index) override;
    void OnChooseCup(int index) override;

    void OnDoneCooking() { OnDone(); }
    void OnDoneCooling() { StartRoutine(IDoneCoolingStep()); }
    void OnDonePouringCream() { StartRoutine(IDonePouringCream()); }

    Routine OnChooseIngredientDone();
    Routine IToCookingStep();
    Routine IToCoolingStep();
    Routine IDoneCoolingStep();
    Routine IToChooseConeStep();
    Routine IToPouringCreamStep();
    Routine IDonePouringCream();
    Routine IToChooseDecoStep() override;

private:
    const ICConeCreamSO* ChosenCream() const;
    // Clears its tracks, and gives it the chosen cream's colours.
    void FillWithCream(Rig& vessel) const;
    void ShowKitchen(bool show);
    // Moves the table to the marker, and brings the stove and the machine to the marker's scale.
    void MoveAppliances(const Ref<Node>& marker);
};

}  // namespace scoop
