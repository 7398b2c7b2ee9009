#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/items/materials.hpp"
#include "content/session/ice_cream_creation_model.hpp"
#include "data/game_enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/task.hpp"
#include "engine/rig/rig_data.hpp"
#include "services/ads/show_ads_inter_step.hpp"

namespace scoop {

class AnimShowUI_Static;
class BaseIceCream;
class CanvasGroup;
class Image;
class IngredientItemListAdapter;
class MakeIceCreamProgressStep;
class MaterialSlot;
class PourToppingController;
class RecommendIceCreamComplete;
class RecommendIceCreamObject;
class RecyclingView;
class SiroItemListAdapter;
class Text;

// What the making of every kind shares: the bottom panel, the material lists with their locks, the hands, the step
// records, the viewer's request, the last three steps (decorations, topping, pour) and the hand-off to the done screen.
//
// A kind keeps its own m_CurrentStep, dispatches on it in OnClickBtnDone and FinishStep, and sets it in its overrides
// of the Enter... operations before it calls the base's. A mode changes the hooks at the end of the class.
class MakingController : public Component {
public:
    static constexpr float kTransitionSeconds = 0.5f;

    // Where this controller plays; its name is the placement of the step records.
    GameEnums::LiveLocation m_LiveLocation;

    Ref<CanvasGroup> m_BottomGroup;
    Ref<AnimShowUI_Static> m_BottomGroupAnimUI;
    // Shows the materials that have an icon, and those that are shown by a bottle.
    Ref<IngredientItemListAdapter> m_DecorItemAdapter;
    Ref<SiroItemListAdapter> m_SiroItemAdapter;
    Ref<Node> m_ListTray, m_DoneBtn, m_FirstDoneHand, m_IngredientTutHand;
    Ref<Text> m_SelectionGuideText;
    Ref<CanvasGroup> m_SelectionGuideCanvasGroup;
    Ref<MakeIceCreamProgressStep> m_ProgressBar;
    Ref<PourToppingController> m_PourToppingController;

    Ref<Node> m_Table, m_DecoPos, m_ToppingPos, m_PourToppingPos, m_IceCreamContainer;
    Ref<Image> m_TableImg;
    // The preview, which a kind may lack.
    Ref<Node> m_DemoSiroAndTopping, m_DemoToppingContainer;
    Ref<Image> m_DemoCream;
    // Bound only where there is a request.
    Ref<CanvasGroup> m_RecommendCanvasGroup;
    Ref<RecommendIceCreamObject> m_RecommendOBJ;
    Ref<RecommendIceCreamComplete> m_RecommendIceCream;

    // The ice cream that is decorated, topped and handed on.
    Ref<BaseIceCream> m_IceCream;
    // The choices, -1 for none. A cone counts as the cup, and a roll's top decoration as the middle one.
    int creamIndex = -1, cupIndex = -1, leftDeco = -1, middleDeco = -1, rightDeco = -1, toppingIndex = -1;
    ToppingState toppingResult = ToppingState::None;
    // The mark of the progress bar, 1 to 6.
    int currentStep = 1;

    IceCreamType Kind() const { return m_Kind; }
    // Without one there is no card, no stars and no list hand, and the lists are in plain level order.
    virtual bool HasRequest() const { return true; }

    // Starts afresh, also in the middle of a making.
    virtual void StartMakingIceCream();
    // The Done button, and the end of every step that ends by itself.
    virtual void OnClickBtnDone() = 0;
    void OnClickShowRecommendIceCream() { ShowRecommendIceCream(); }
    void OnClickHideRecommendIceCream() { HideRecommendIceCream(); }
    void OnSelectOrTouchScroll();

    // Either unlock lifts all of the item's locks for good, and chooses it.
    void WatchAdsToUnlockItem(IceCreamMaterialCategory category, int id, const std::string& namecode);
    void BuyToUnlockItem(IceCreamMaterialCategory category, int id, int price, const std::string& namecode);

    void Awake() override;

protected:
    MakingController(IceCreamType kind, GameEnums::LiveLocation location)
        : m_LiveLocation(location), m_Materials(KindMaterials::Of(kind)), m_Kind(kind) {}

    // Resets, begins the first step, and then the request.
    virtual void ResetGame();
    // Clears the choices, the ice cream, the panel and the pour, and stops this controller's routines.
    virtual void ResetController();
    virtual void BeginFirstStep() { EnterChooseIngredientStep(); }
    virtual void EnterChooseIngredientStep() = 0;

    // Puts the panel away, and then calls FinishStep.
    virtual void OnDone();
    // Records the step that has ended, clears up after it and starts the transition to the next.
    virtual void FinishStep() = 0;

    // The last three steps. A kind must have its m_IceCream in place before it enters the first of them.
    virtual Routine IToChooseDecoStep();
    virtual Routine IToChooseToppingStep();
    virtual Routine IToPourToppingStep();
    virtual void EnterChooseDecorationStep();
    virtual void EnterChooseToppingStep();
    virtual void StartPouringToppingStep();
    void OnStartPouring();
    void OnDonePouringTopping(ToppingState state);
    // All of FinishStep for the pour.
    void FinishPour(int stepNumber, const std::string& material, std::optional<ShowAdsInter_Step> interstitial);
    virtual IceCreamCreationModel MadeRecipe() const;
    virtual void CompleteIceCream();

    // The list steps. Opening one hides Done, shows the panel and the guide, fills the list and notes the time.
    void OpenListStep(IceCreamMaterialCategory category, const std::string& guideTerm);
    // Hands the open list to its view again, with the present choices and locks.
    virtual void PopulateList();
    virtual bool IsChosen(const MaterialSO& item) const;
    // False ignores a tap before its locks are looked at, and keeps an unlocked item from being chosen.
    virtual bool AcceptsChoice(const MaterialSO& item) const;
    // Passes the item on to one of the four below. The list is populated afterwards.
    virtual void ChooseItem(const MaterialSO& item, bool byUnlock);
    // These keep the choice and show or hide Done. A kind adds its preview of the cream and of the cup.
    virtual void OnChooseIngredient(int index);
    virtual void OnChooseCup(int index);
    virtual void OnChooseDeco(int index);
    virtual void OnChooseTopping(int index);
    // What an unlock reports the item as.
    virtual std::string UnlockName(const MaterialSO& item) const { return item.namecode; }

    // Done was pressed in a list step: these set namecodeMaterial and award the stars. None calls OnDone.
    void ConfirmSingleCream();
    void ConfirmCup();
    void ConfirmDeco();
    void ConfirmTopping();
    // The items' name codes joined by " | ", with "null" for an index that names none.
    static std::string NameCodes(IceCreamMaterialCategory category, const std::vector<int>& indexes);

    static const IceCreamCreationModel& Request();
    virtual int MaxStars() const;
    virtual bool ScoresStars() const { return HasRequest(); }
    void AddStars(int count);
    virtual void ShowRecommendIceCream();
    void HideRecommendIceCream();

    // Showing it cancels a hide that is still running.
    void ShowBottomGroup();
    void HideBottomGroup();
    // For a step that is played by hand: no panel, lists or Done, at once.
    void CloseBottomGroup();
    void HideLists();
    // Done and, until the player has first pressed it, the hand that points at it.
    void ShowDoneWithHand(bool show);
    void ShowSelectionGuideText(const std::string& msg_name_code);
    void HideSelectionGuideText();
    void SetProgress(int mark);
    // To the marker's height, with the ice cream at the marker's scale: in half a second, or at once.
    void MoveTable(const Ref<Node>& marker);
    void PlaceTable(const Ref<Node>& marker);
    void ShowPreview(bool show);
    // Replaces m_IceCream with the chosen cup, empty and in its making state.
    void CreateIceCream();

    // Records a step with the time since timeStartStep, and asks for its interstitial if it has one.
    void ReportStep(int stepNumber, const std::string& material, std::optional<ShowAdsInter_Step> interstitial = {});

    // A partner's recipe, whose items carry the partner's portrait in the lists.
    struct PartnerPicks {
        IceCreamCreationModel recipe;
        RigData rig;
        std::string skin;
    };

    // The hooks for modes.
    virtual void SetBackground();
    // Step 1 is the beginning.
    virtual void RecordStep(int stepNumber, const std::string& material, float seconds);
    virtual void RetireDoneHand();
    virtual bool ListsRequestFirst() const { return HasRequest(); }
    virtual std::optional<PartnerPicks> Partner() const { return {}; }
    virtual Task<> ShowDoneScreen(IceCreamCreationModel iceCreamModel, Vec2 iceCreamPos, bool result);

    const KindMaterials m_Materials;
    float timeStartStep = 0;
    std::string namecodeMaterial;
    // True once the list hand has had its one making.
    bool isShowFirstTut = false;

private:
    // The group takes no input meanwhile, and one that has faded out is deactivated.
    static void FadeGroup(CanvasGroup& group, bool shown);
    std::vector<DecorationPos> DecoPositions() const;
    bool Uses(const IceCreamCreationModel& recipe, const MaterialSO& item) const;
    void BeginRequest();
    RecyclingView& OpenList() const;
    template <class Model>
    std::vector<Model> ListModels();
    void OnTapItem(const MaterialSO& item, const MaterialSlot& slot);
    void Unlock(IceCreamMaterialCategory category, int id);
    void PointAtFirstCell();

    IceCreamType m_Kind;
    int playerCurrentLevel = 1;
    std::vector<const MaterialSO*> m_Listed;
};

}  // namespace scoop
