// A making controller's material lists: their order, their locks, and what a tap on an item does.
#include <algorithm>

#include "data/db_helper.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/find_material.hpp"
#include "icecream/made/holders.hpp"
#include "icecream/made/topping_object.hpp"
#include "icecream/making/making_controller.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/items/material_lists.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/prompts/popup_not_enough_gold.hpp"

namespace scoop {
namespace {

// Ownership is stored under the category's name, the same key under which Unlock writes.
bool Owns(IceCreamMaterialCategory category, int index) {
    return std::ranges::count(DBHelper::Progress().item_unlocked.Get(EnumName(category)), index) > 0;
}

// Owning an item lifts its level lock too. With an unlock level of 8, a player at level 5 finds it
// locked unless it is owned. is_unlock_ad is true only for an item that has an ad lock and is
// owned.
void FillLocks(MaterialItemModel& model, const MaterialSO& item, int playerLevel) {
    const bool owned = Owns(item.category, item.index);
    model.buy_price = item.Price();
    model.purchased = owned;
    model.level_unlock = item.UnlockLevel();
    model.is_level_unlocked = owned || playerLevel >= model.level_unlock;
    model.ad_lock = item.NeedsAd();
    model.is_unlock_ad = model.ad_lock && owned;
}

// The two overloads let ListModels serve both lists, which differ only in how an item is pictured.
void FillLook(IngredientItemModel& model, const MaterialSO& item) { model.icon = item.Icon(); }
void FillLook(SiroListItemModel& model, const MaterialSO& item) { model.name = item.SwatchSkin(); }

}  // namespace

void MakingController::OpenListStep(IceCreamMaterialCategory category, const std::string& guideTerm) {
    // m_Listed has to be filled first, because OpenList picks the view by its first item. It is
    // the controller's own vector, so sorting it leaves the content's order alone.
    m_Listed = GameResourceManager::getInstance().Materials(category);
    std::ranges::stable_sort(m_Listed, {}, &MaterialSO::level_unlocked);
    // Both steps are stable, so the requested items come first and each part stays in level order.
    // Items of levels 1, 3 and 5, with the last one requested, are listed as 5, 1, 3.
    if (ListsRequestFirst())
        std::ranges::stable_partition(m_Listed, [this](const MaterialSO* item) { return Uses(Request(), *item); });

    m_DoneBtn->SetActive(false);
    // Both views are hidden before one is shown, since the previous step may have used the other.
    HideLists();
    m_ListTray->SetActive(true);
    OpenList().SetActive(true);
    ShowBottomGroup();
    ShowSelectionGuideText(guideTerm);
    PopulateList();
    // A list still gliding from the last step would drift away from the start, so it is stopped
    // before it is scrolled there.
    OpenList().StopMovement();
    OpenList().ScrollTo(0);
    // Comes after the filling and the scrolling, because the hand is placed on the first cell as
    // it then stands.
    if (!isShowFirstTut && ListsRequestFirst()) PointAtFirstCell();
    timeStartStep = Time::Now();
}

// The first item decides for the whole list, so a category must not mix items with and without a
// swatch skin. An empty list goes to the icon view.
RecyclingView& MakingController::OpenList() const {
    if (!m_Listed.empty() && !m_Listed.front()->SwatchSkin().empty()) return *m_SiroItemAdapter;
    return *m_DecorItemAdapter;
}

// Builds the models anew at each call, so a changed choice or lock shows after the next
// PopulateList. The order is that of m_Listed.
template <class Model>
std::vector<Model> MakingController::ListModels() {
    const std::optional<PartnerPicks> partner = Partner();
    std::vector<Model> models;
    for (const MaterialSO* item : m_Listed) {
        Model& model = models.emplace_back();
        model.index = item->index;
        model.isSelected = IsChosen(*item);
        model.recommend = ListsRequestFirst() && Uses(Request(), *item);
        // The handler keeps the pointer to the material and ignores the index it is given, so the
        // material must outlive the list.
        model.m_OnSelectedItem = Guard([this, item](int, MaterialSlot& slot) { OnTapItem(*item, slot); });
        FillLook(model, *item);
        FillLocks(model, *item, playerCurrentLevel);
        if (partner && Uses(partner->recipe, *item)) {
            model.enableAvatar = true;
            model.avatarRigData = partner->rig;
            model.avatarSkin = partner->skin;
        }
    }
    return models;
}

void MakingController::PopulateList() {
    // The model type has to match the adapter, so the choice is made by comparing with the view
    // that OpenList returns.
    if (&OpenList() == m_SiroItemAdapter.Get())
        m_SiroItemAdapter->SetItems(ListModels<SiroListItemModel>());
    else
        m_DecorItemAdapter->SetItems(ListModels<IngredientItemModel>());
}

// Tells whether a recipe contains the item. A category that is none of the kind's cream, cup,
// topping or decoration is compared as siro. A choice of -1 matches no item with an index from 0
// up. A decoration counts if it stands at any position the kind has.
bool MakingController::Uses(const IceCreamCreationModel& recipe, const MaterialSO& item) const {
    if (item.category == m_Materials.cream) return std::ranges::count(recipe.creamIndexs, item.index) > 0;
    if (item.category == m_Materials.cup) return item.index == recipe.cupIndex;
    if (item.category == m_Materials.topping) return item.index == recipe.toppingIndex;
    if (item.category != m_Materials.decoration) return item.index == recipe.siroIndex;
    return std::ranges::any_of(DecoPositions(), [&](DecorationPos at) { return recipe.DecoIndex(at) == item.index; });
}

// MadeRecipe is virtual, so the extra choices of a kind that overrides it are marked in the lists
// as well.
bool MakingController::IsChosen(const MaterialSO& item) const { return Uses(MadeRecipe(), item); }

void MakingController::PointAtFirstCell() {
    const Node* cell = OpenList().CellAt(0);
    // The list may have no first cell, for instance when it is empty; the hand then stays as it
    // is.
    if (!cell) return;
    m_IngredientTutHand->SetPosition(cell->WorldRect().Center());
    m_IngredientTutHand->SetActive(true);
}

void MakingController::OnSelectOrTouchScroll() { m_IngredientTutHand->SetActive(false); }

// The chosen cup is refused when tapped again. A chosen decoration must be accepted, since
// OnChooseDeco takes it off on the second tap.
bool MakingController::AcceptsChoice(const MaterialSO& item) const {
    return item.index >= 0 && !(item.category == m_Materials.cup && item.index == cupIndex);
}

void MakingController::OnTapItem(const MaterialSO& item, const MaterialSlot& slot) {
    // The hand goes away with the first tap, even one that is then refused.
    OnSelectOrTouchScroll();
    if (!AcceptsChoice(item) || slot.m_LockLevel) return;
    InGameManager::VibrateDevice_Pop();
    // The order settles which lock counts: the level lock ends the tap, and the video comes before
    // the price if a slot asks for both. A locked item is not chosen here but by Unlock.
    if (slot.m_NeedWatchAds) return WatchAdsToUnlockItem(item.category, item.index, UnlockName(item));
    if (slot.m_NeedBuy) return BuyToUnlockItem(item.category, item.index, slot.m_BuyCost, UnlockName(item));
    ChooseItem(item, false);
    PopulateList();
}

void MakingController::WatchAdsToUnlockItem(IceCreamMaterialCategory category, int id, const std::string& namecode) {
    const std::string placement = fmt::format("unlock_ads_{}_{}", EnumName(category), namecode);
    // The answer comes later, so the callback keeps the category and the id by value and leaves it
    // to Unlock to see whether the list is still open.
    TravinAdUtils::ShowRewardedVideo(placement, Guard([this, category, id](bool watched) {
                                         if (watched) Unlock(category, id);
                                     }));
}

void MakingController::BuyToUnlockItem(IceCreamMaterialCategory category, int id, int price,
                                       const std::string& namecode) {
    // An item that is already owned costs nothing, so a repeated purchase is not paid twice. Gold
    // equal to the price is enough: with 100 gold an item for 100 is bought and 0 is left. With
    // less, the popup shows and nothing is unlocked.
    if (!Owns(category, id)) {
        DBGameData& gameData = DBHelper::GameData();
        if (gameData.gold < price) return PopupNotEnoughGold::getInstance().Show();
        DBHelper::DecreaseGold(gameData, price, fmt::format("buy_item_{}_{}", EnumName(category), namecode));
        UIHeader::getInstance().UpdateUI();
    }
    Unlock(category, id);
}

void MakingController::Unlock(IceCreamMaterialCategory category, int id) {
    // The id is added once, however often the unlock is reported. Saving comes before the check
    // below, so the unlock lasts even when the step has ended, and the save also covers the gold
    // just spent.
    if (!Owns(category, id)) DBHelper::Progress().item_unlocked[EnumName(category)].push_back(id);
    DBHelper::SaveGameData(DBHelper::GameData(), true);

    // A video may end when its step is already over.
    const MaterialSO* item = FindMaterial(category, id);
    // An id without a material gives null, which is not in the list, so item can be used without a
    // check after this line.
    if (!OpenList().IsActive() || std::ranges::count(m_Listed, item) == 0) return;
    if (AcceptsChoice(*item)) ChooseItem(*item, true);
    // Runs even if the choice was refused, since the item's lock has to disappear from the list.
    PopulateList();
}

// An item of a category not named here changes nothing; a kind that has one overrides this method.
void MakingController::ChooseItem(const MaterialSO& item, bool) {
    if (item.category == m_Materials.cream) OnChooseIngredient(item.index);
    if (item.category == m_Materials.cup) OnChooseCup(item.index);
    if (item.category == m_Materials.decoration) OnChooseDeco(item.index);
    if (item.category == m_Materials.topping) OnChooseTopping(item.index);
}

void MakingController::OnChooseIngredient(int index) {
    creamIndex = index;
    // Index 0 is kept as a choice, but it hides Done, so the step cannot be ended with it.
    ShowDoneWithHand(index > 0);
}

void MakingController::OnChooseCup(int index) {
    cupIndex = index;
    // AcceptsChoice lets no negative index through, so on that path 0 is the one value that hides
    // Done.
    m_DoneBtn->SetActive(index != 0);
}

// Tapping the same decoration again takes it off. With leftDeco at 3, a tap on 3 sets it to -1 and
// removes the piece, while a tap on 5 replaces it. Each position has its own choice, so the others
// stay. A decoration for a position that the kind lacks is ignored.
void MakingController::OnChooseDeco(int index) {
    const auto* deco = FindMaterial<DecorationMaterialSO>(m_Materials.decoration, index);
    if (!deco || std::ranges::count(DecoPositions(), deco->position) == 0) return;

    // A reference, so that the assignment below changes the member itself.
    int& chosen = deco->position == DecorationPos::Left     ? leftDeco
                  : deco->position == DecorationPos::Middle ? middleDeco
                                                            : rightDeco;
    chosen = chosen == index ? -1 : index;
    if (chosen == index)
        m_IceCream->SetDeco(deco);
    else
        m_IceCream->RemoveDeco(deco->position);
    // One remaining decoration is enough for Done. With -1, 4 and -1 the maximum is 4 and it
    // shows; with all three at -1 it hides.
    m_DoneBtn->SetActive(std::max({leftDeco, middleDeco, rightDeco}) > 0);
}

void MakingController::OnChooseTopping(int index) {
    const auto* topping = FindMaterial<ToppingMaterialSO>(m_Materials.topping, index);
    if (!topping) return;
    toppingIndex = index;
    m_DoneBtn->SetActive(index > 0);
    // The choice is already kept here, so a kind without a preview, or a topping without a model,
    // just shows no sample. The sample is set to Enough, the state that counts as a perfect pour.
    if (m_DemoToppingContainer && topping->m_ToppingIceCream) {
        Node& sample = FillHolder(*m_DemoToppingContainer, topping->m_ToppingIceCream);
        sample.Require<ToppingObject>().SetState(ToppingState::Enough);
    }
}

// Uses and OnChooseDeco both go by this, so a cone neither marks nor accepts a middle decoration.
std::vector<DecorationPos> MakingController::DecoPositions() const {
    if (m_Kind == IceCreamType::Cone) return {DecorationPos::Left, DecorationPos::Right};
    return EnumValues<DecorationPos>();
}

}  // namespace scoop
