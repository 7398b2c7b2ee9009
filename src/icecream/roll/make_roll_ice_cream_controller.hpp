#pragma once

#include "icecream/making/making_controller.hpp"

namespace scoop {

class Particles;
class Rig;
class RollCutStepController;
class RollIceCreamController;
class RollMixingStepController;
class RollMixMilkStepController;
class RollPart;
class RollPourMilkStepController;
class RollPutCreamStepController;
class Sprite;
struct TableDecoSO;
struct WallDecoSO;

NAMED_ENUM(MakeRollIceCreamStep, None, Ingredient, Mix, Milk, MixMilk, Cut, Cup, PutCream, Decoration, Topping,
           PourTopping);

// Makes a rolled ice cream. Until the rolls are in their cup it plays in the world, with the main camera, so nothing on
// a canvas may cover the screen or take the pointer meanwhile; from the decorations on it plays on its own canvas.
class MakeRollIceCreamController : public MakingController {
public:
    explicit MakeRollIceCreamController(GameEnums::LiveLocation location = GameEnums::LiveLocation::MakeIceCream_Roll)
        : MakingController(IceCreamType::Roll, location) {}

    float m_StandardCameraSize = 5.9f;
    float m_MinCameraSize = 8;
    MakeRollIceCreamStep m_CurrentStep = MakeRollIceCreamStep::None;

    // The part in the world, and the part on the canvas.
    Ref<Node> m_PlayObject, m_UIScreen;
    Ref<Sprite> m_WallBG, m_TableBG;
    // What lies about before the cup step, and from it on.
    Ref<Node> m_TableBG_Cooking, m_TableBG_Cooking2;
    // The camera's height in the same two stages; the second for a camera of the standard size.
    Ref<Node> m_NormalPos, m_CupPos;
    Ref<Node> m_IceTray;
    Ref<Rig> m_MakeAnimation;
    Ref<Particles> m_IceParticle;
    Ref<Node> m_RawCreamContainer;
    std::vector<Ref<RollPart>> m_RawCreamList;
    Ref<Node> m_IceCreamContainer_GameScene;
    Ref<RollIceCreamController> m_IceCream_GameScene;

    Ref<RollMixingStepController> m_MixStepController;
    Ref<RollPourMilkStepController> m_PourMilkController;
    Ref<RollMixMilkStepController> m_MixMilkController;
    Ref<RollCutStepController> m_CutStepController;
    Ref<RollPutCreamStepController> m_PutCreamController;

    void OnClickBtnDone() override;

    void Awake() override;
    void OnDisable() override;

protected:
    // The player's own room.
    void SetBackground() override;
    // Shows the part in the world with that wall and table; null leaves one as it is.
    void ShowRoom(const WallDecoSO* wall, const TableDecoSO* table);

    void ResetController() override;
    void BeginFirstStep() override;
    void FinishStep() override;

    void EnterChooseIngredientStep() override;
    void EnterChooseDecorationStep() override;
    void EnterChooseToppingStep() override;
    void StartPouringToppingStep() override;
    void ChooseItem(const MaterialSO& item, bool byUnlock) override;
    void OnChooseCup(int index) override;

    virtual Routine IToMixStep();
    virtual Routine IToMilkStep();
    virtual Routine IToMixMilkStep();
    virtual Routine IToCutStep();
    virtual Routine IToChooseCupStep();
    virtual Routine IToPuttingCreamStep();
    // Leaves the world for the canvas.
    Routine IToChooseDecoStep() override;

private:
    Routine PutCreamFirst();
    void OnChooseIngredientDone();
    void EnterHandStep(MakeRollIceCreamStep step);
    void EnterMixingStep();
    void EnterPourMilkStep();
    void EnterMixMilkStep();
    void EnterCutStep();
    void EnterChooseCupStep();
    void EnterPutCreamStep();
    void ResetSteps();
    void ResetCamera();
    void HideRoom();
    const ICRollCreamSO* ChosenCream() const;
};

// For a controller, of this class or a mode's own, on a node that fills the screen.
void BuildRollMaking(MakeRollIceCreamController& controller);

}  // namespace scoop
