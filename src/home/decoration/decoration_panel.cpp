/*
 * Runs the decoration screen with its five kinds of item: browsing, previewing, equipping, buying
 * and unlocking by advertisements. The models are built once, and Populate refreshes their
 * selection and ownership from the current indices and the stored unlocks before it passes them to
 * the list. A click on an owned item equips it, while one on an item not owned just previews it
 * until the panel is left. Both ways of gaining an item first record the unlock, then equip the
 * item through the second OnClickItem and save.
 */
#include "home/decoration/decoration_panel.hpp"

#include <fmt/format.h>

#include "content/game_features_utils.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/rewards/award_utils.hpp"
#include "data/rewards/deco_gifts.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "home/character_panel.hpp"
#include "home/decoration/deco_popups.hpp"
#include "home/decoration/popup_adopt_pet.hpp"
#include "home/decoration/ui_deco_tab.hpp"
#include "home/game_scene.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/prompts/popup_not_enough_gold.hpp"

namespace scoop {
namespace {

using Remote = TravinFirebase_RemoteConfig;

// Throws for an index without an item, which stops the calling handler before it changes any
// state.
const DecoItemSO& ItemOf(DecoItemType type, int index) {
    const DecoItemSO* item = GameResourceManager::getInstance().GetDecoItem(type, index);
    if (!item) throw std::out_of_range(fmt::format("no {} has the index {}", EnumName(type), index));
    return *item;
}

// Skins and pets are stored by name but selected by index, so Show needs this translation. An
// unknown name gives -1.
int IndexOfName(DecoItemType type, const std::string& nameCode) {
    const DecoItemSO* item = GameResourceManager::getInstance().FindDecoItem(type, nameCode);
    return item ? item->index : -1;
}

// The stored ad counter and the remote ad price both build on this key, for example "Wall_brick"
// for a wall with the name code "brick". A change of its form would lose the counts already
// stored.
std::string KeyOf(DecoItemType type, const std::string& nameCode) {
    return fmt::format("{}_{}", EnumName(type), nameCode);
}

int AdsRequired(const std::string& key, int ownCount) {
    // A remote value overrides the item's own count, and a result of 0 or less becomes 1, so an
    // item cannot ask for no advertisement at all.
    return std::max(1, Remote::GetConfigInt(key + "_ads_price", ownCount));
}

// The one of the five that belongs to the kind.
template <class T>
T& OfKind(DecoItemType type, T& skin, T& pet, T& wall, T& table, T& food) {
    using enum DecoItemType;
    // Returns a reference, so callers can assign through it. Food is the fallback for whatever is
    // not one of the four kinds tested.
    return type == Skin ? skin : type == Pet ? pet : type == Wall ? wall : type == Table ? table : food;
}

}  // namespace

void DecorationPanel::OnEnable() {
    // Paired with the removal in OnDisable, so that a disabled panel is not called about a new pet
    // name.
    NotificationCenter::DefaultCenter().AddObserver(NotificationKey::OnChangePetName, this,
                                                    &DecorationPanel::OnChangePetName);
}

void DecorationPanel::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(NotificationKey::OnChangePetName, this);
}

std::vector<DecorationListItemModel>& DecorationPanel::ListOf(DecoItemType type) {
    return OfKind(type, listSkin, listPet, listWall, listTable, listFood);
}

int& DecorationPanel::CurrentOf(DecoItemType type) {
    return OfKind(type, currentSkin, currentPet, currentWall, currentTable, currentFood);
}

bool& DecorationPanel::NotOwnedOf(DecoItemType type) {
    return OfKind(type, notOwnedSkin, notOwnedPet, notOwnedWall, notOwnedTable, notOwnedFood);
}

// Refers to the stored progress itself, so an index added through it is part of the next save.
TextMap<std::vector<int>>& DecorationPanel::list_unlocked_item() { return DBHelper::Progress().item_unlocked; }

// Gives null for an unknown index and also before the first Show has built the lists. The pointer
// leads into the vector, so it must not be kept while the list could grow.
DecorationListItemModel* DecorationPanel::ModelOf(DecoItemType type, int index) {
    auto& models = ListOf(type);
    const auto model = std::ranges::find(models, index, &DecorationListItemModel::index);
    return model != models.end() ? &*model : nullptr;
}

bool DecorationPanel::IsLimited(DecoItemType type, int index) {
    const DecorationListItemModel* model = ModelOf(type, index);
    return model && model->is_limited;
}

// Leaves isSelected and owned at their defaults, because Populate sets them before the models
// reach the list. The remote values are read here, when the lists are built.
DecorationListItemModel DecorationPanel::MakeModel(const DecoItemSO& item) {
    const auto bind = [this](void (DecorationPanel::*handler)(int, DecoItemSlot&)) {
        return Guard([this, handler](int index, DecoItemSlot& cell) { (this->*handler)(index, cell); });
    };
    const std::string key = KeyOf(item.type, item.NameCode());
    // A remote target feature wins if its text parses. Otherwise the item's own target applies.
    const std::string target = Remote::GetConfigString(item.RemoteKey("_target_feature"), "");
    return {.index = item.index,
            .icon = item.Icon(),
            .namecode = item.NameCode(),
            .m_OnSelectedItem = bind(&DecorationPanel::OnClickItem),
            .m_OnClickBuyItem = bind(&DecorationPanel::OnClickBuyItem),
            .m_OnClickWatchAdsItem = bind(&DecorationPanel::OnClickWatchAdsItem),
            .m_OnClickGetLimitedItem = bind(&DecorationPanel::OnClickGetLimitedItem),
            .buy_price = item.Price(),
            .current_ad_watched = DBHelper::Progress().deco_ads_counter.Get(key),
            .ad_require = AdsRequired(key, item.ad_count_require),
            .is_limited = item.IsLimited(),
            .target_feature_to_get = ParseEnum<GameFeature>(target).value_or(item.target_feature_to_get),
            .itemType = item.type};
}

void DecorationPanel::BuildLists() {
    using enum DecoItemType;
    for (DecoItemType type : {Skin, Food, Wall, Table, Pet}) {
        auto& items = ListOf(type);
        for (const DecoItemSO* item : GameResourceManager::getInstance().Decorations(type))
            items.push_back(MakeModel(*item));
        // The list follows the item index, whatever order the resource manager returns.
        std::ranges::sort(items, {}, &DecorationListItemModel::index);
    }
}

void DecorationPanel::Show() {
    using enum DecoItemType;
    // Building appends to the lists, so a second run would double the items.
    if (!isInited) {
        BuildLists();
        isInited = true;
    }
    const DBUserProperty& progress = DBHelper::Progress();
    const std::string& skin = progress.current_skin;
    currentSkin = IndexOfName(Skin, skin.empty() ? kDefaultStreamerSkin : skin);
    currentPet = IndexOfName(Pet, progress.current_pet);
    currentWall = progress.current_wall;
    currentTable = progress.current_table;
    currentFood = progress.current_food;

    itemType = Skin;
    // Populate reads itemType and the current index of that kind, so both are set above.
    Populate();
    m_UIDecoTab->SetLayout(static_cast<int>(Skin));
    listAdapter->ScrollTo(0);
    // The current indices now come from the stored progress, so no preview is pending.
    notOwnedSkin = notOwnedPet = notOwnedFood = notOwnedTable = notOwnedWall = false;
}

void DecorationPanel::HideUI() { m_AnimUI->AnimHide(); }

void DecorationPanel::CheckBeforeHide() {
    // If the last choice of some kind was only a preview, the character panel is reset so that it
    // does not stay on screen.
    if (notOwnedSkin || notOwnedPet || notOwnedFood || notOwnedTable || notOwnedWall) m_CharacterPanel->ResetState();
}

void DecorationPanel::OnClickTab(DecoItemType type) {
    // A click on the open tab leaves the scroll position alone.
    if (type == itemType) return;
    itemType = type;
    Populate();
    m_UIDecoTab->SetLayout(static_cast<int>(type));
    listAdapter->ScrollTo(0);
}

void DecorationPanel::Populate() {
    const int current = CurrentOf(itemType);
    const std::vector<int> unlocked = list_unlocked_item().Get(EnumName(itemType));
    auto& models = ListOf(itemType);
    for (DecorationListItemModel& model : models) {
        model.isSelected = model.index == current;
        // A free item is owned without an entry among the unlocks. This overwrites model.owned, so
        // an unlock has to be in the stored list before Populate runs.
        model.owned = model.buy_price <= 0 || std::ranges::count(unlocked, model.index) > 0;
    }
    listAdapter->SetItems(models);
}

void DecorationPanel::OnChangePetName() {
    // The other kinds show no pet names, and opening the pet tab populates it anyway.
    if (itemType == DecoItemType::Pet) Populate();
}

void DecorationPanel::OnClickItem(int index, DecoItemSlot& cell) {
    const DecoItemType type = cell.m_ItemType;
    if (index == CurrentOf(type)) return;
    const DecoItemSO& item = ItemOf(type, index);
    CurrentOf(type) = index;
    // Remembers for CheckBeforeHide whether this kind now shows something that the player does not
    // own.
    NotOwnedOf(type) = !cell.m_Owned;
    if (cell.m_Owned) {
        DecoGifts::Equip(type, item.NameCode());
        GameTracking::Track_Decorate(EnumName(type), item.NameCode(), true, false);
    } else {
        m_CharacterPanel->Preview(item);
    }
    // Comes last because it may bind the clicked cell to another model, and the branches above
    // still read the cell.
    Populate();
}

// Equips an item that was just gained. There is no early return for the current index: an item
// previewed before the purchase is already current but has yet to be equipped.
void DecorationPanel::OnClickItem(int index, DecoItemType type) {
    DecoGifts::Equip(type, ItemOf(type, index).NameCode());
    CurrentOf(type) = index;
    Populate();
}

void DecorationPanel::OnClickBuyItem(int index, DecoItemSlot& cell) {
    DoBuyDeco(cell.m_ItemType, index, cell.namecode, cell.m_BuyCost);
}

void DecorationPanel::AddToUnlocked(DecoItemType type, int index) {
    std::vector<int>& unlocked = list_unlocked_item()[EnumName(type)];
    // Keeps an index from being listed twice when the same item is unlocked again.
    if (std::ranges::count(unlocked, index) == 0) unlocked.push_back(index);
}

// The name is taken by value because the coroutine waits for the player, and the cell that it came
// from may show another item by then.
Task<> DecorationPanel::DoBuyDeco(DecoItemType category, int id, std::string namecode, int price) {
    ItemOf(category, id);  // Refuses an index without an item before anything is asked or paid.
    if (!co_await PopupConfirmBuyDeco::ShowAsync(category, id, price)) co_return;
    DBGameData& gameData = DBHelper::GameData();
    // The balance is read after the answer, so gold spent or earned in the meantime counts. A
    // balance equal to the price is enough and leaves 0.
    if (gameData.gold < price) {
        PopupNotEnoughGold::getInstance().Show();
        co_return;
    }
    DBHelper::DecreaseGold(gameData, price, fmt::format("buy_item_{}_{}", EnumName(category), namecode));
    // Has to precede OnClickItem, whose Populate would otherwise show the item as not owned.
    AddToUnlocked(category, id);
    UIHeader::getInstance().UpdateUI();

    const bool limited = IsLimited(category, id);
    if (DecorationListItemModel* model = ModelOf(category, id)) model->owned = true;
    if (category == DecoItemType::Skin) AwardUtils::RecordAward(gameData, GameAchievementVariable::GetSkin);
    OnClickItem(id, category);
    GameTracking::Track_Decorate(EnumName(category), namecode, false, true);
    AwardUtils::RecordAward(gameData, GameAchievementVariable::GetDeco);
    // Saved before the wait below, so the purchase does not depend on the player closing the
    // popup.
    DBHelper::SaveGameData();

    co_await PopupGetRewardDeco::ShowAsync(category, id, limited);
    // The adoption popup waits until the celebration has been closed.
    if (category == DecoItemType::Pet) PopupAdoptPet::getInstance().Show(namecode, true);
}

void DecorationPanel::OnClickWatchAdsItem(int index, DecoItemSlot& cell) {
    const DecoItemSO& item = ItemOf(cell.m_ItemType, index);
    WatchAdsToUnlockItem(item.type, index, item.NameCode(), item.ad_count_require);
}

void DecorationPanel::WatchAdsToUnlockItem(DecoItemType category, int id, const std::string& namecode,
                                           int default_ad_require) {
    const std::string key = KeyOf(category, namecode);
    const int watched = DBHelper::Progress().deco_ads_counter.Get(key);
    const int required = AdsRequired(key, default_ad_require);
    // The tag names the advertisement about to be watched: with 1 seen and 3 required it ends in
    // "_2_3".
    TravinAdUtils::ShowRewardedVideo(fmt::format("unlock_ads_{}_{}_{}", key, watched + 1, required),
                                     Guard([this, category, id, required](bool rewarded) {
                                         if (rewarded) OnAdWatched(category, id, required);
                                     }));
}

// The count is read again here: an earlier answer may have raised it, or already unlocked the item, meanwhile.
void DecorationPanel::OnAdWatched(DecoItemType category, int id, int required) {
    const DecoItemSO& item = ItemOf(category, id);
    const std::vector<int> unlocked = list_unlocked_item().Get(EnumName(category));
    if (std::ranges::count(unlocked, id) > 0) return;
    // A reference into the stored counters, so the increment below changes the progress itself.
    // With 3 required and 2 stored, this answer makes it 3 and unlocks the item.
    int& watched = DBHelper::Progress().deco_ads_counter[KeyOf(category, item.NameCode())];
    ++watched;
    const bool isUnlocked = watched >= required;
    if (DecorationListItemModel* model = ModelOf(category, id)) {
        model->owned = isUnlocked;
        model->current_ad_watched = watched;
    }
    // A partial count is saved too, so advertisements already watched still count after a restart.
    if (!isUnlocked) {
        Populate();
        DBHelper::SaveGameData();
        return;
    }

    DBGameData& gameData = DBHelper::GameData();
    if (category == DecoItemType::Skin) AwardUtils::RecordAward(gameData, GameAchievementVariable::GetSkin);
    if (category == DecoItemType::Pet) PopupAdoptPet::getInstance().Show(item.NameCode(), true);
    // As with a purchase, the unlock is recorded before OnClickItem populates the list.
    AddToUnlocked(category, id);
    AwardUtils::RecordAward(gameData, GameAchievementVariable::GetDeco);
    // The task is not awaited, so equipping and saving go ahead while the celebration is still
    // open.
    PopupGetRewardDeco::ShowAsync(category, id, IsLimited(category, id));
    OnClickItem(id, category);
    GameTracking::Track_Decorate(EnumName(category), item.NameCode(), false, true);
    DBHelper::SaveGameData();
}

void DecorationPanel::OnClickGetLimitedItem(int, DecoItemSlot& cell) {
    const GameFeature feature = cell.m_TargetFeatureToGet;
    // A feature that is still locked explains its condition in a toast, and the player stays on
    // this screen.
    if (!GameFeaturesUtils::IsUnlockedFeature(feature))
        return Toast::getInstance().showToast(GameFeaturesUtils::GetUnlockConditionMessage(feature), 2);
    GameScene::instance->FromDecoToHomeState();
    // The feature is captured by value, because the cell may be bound to another item before the
    // delayed call runs. The delay lets the scene return to its home state first.
    CallFuncDelay::CallFunc(1, false, [feature] { GameFeaturesUtils::GoToFeature(feature); });
}

}  // namespace scoop
