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

const DecoItemSO& ItemOf(DecoItemType type, int index) {
    const DecoItemSO* item = GameResourceManager::getInstance().GetDecoItem(type, index);
    if (!item) throw std::out_of_range(fmt::format("no {} has the index {}", EnumName(type), index));
    return *item;
}

int IndexOfName(DecoItemType type, const std::string& nameCode) {
    const DecoItemSO* item = GameResourceManager::getInstance().FindDecoItem(type, nameCode);
    return item ? item->index : -1;
}

std::string KeyOf(DecoItemType type, const std::string& nameCode) { return EnumName(type) + "_" + nameCode; }

int AdsRequired(const std::string& key, int ownCount) {
    return std::max(1, Remote::GetConfigInt(key + "_ads_price", ownCount));
}

bool IsUnlocked(DecoItemType type, const std::string& nameCode) {
    return DBHelper::IsUnlockDecoration(DBHelper::GameData(), type, nameCode);
}

}  // namespace

void DecorationPanel::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(NotificationKey::OnChangePetName, this,
                                                    &DecorationPanel::OnChangePetName);
}

void DecorationPanel::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(NotificationKey::OnChangePetName, this);
}

DecorationListItemModel DecorationPanel::MakeModel(const DecoItemSO& item) {
    const auto bind = [this](void (DecorationPanel::*handler)(int, DecoItemSlot&)) {
        return Guard([this, handler](int index, DecoItemSlot& cell) { (this->*handler)(index, cell); });
    };
    const std::string target = Remote::GetConfigString(item.RemoteKey("_target_feature"), "");
    return {.index = item.index,
            .icon = item.Icon(),
            .namecode = item.NameCode(),
            .m_OnSelectedItem = bind(&DecorationPanel::OnClickItem),
            .m_OnClickBuyItem = bind(&DecorationPanel::OnClickBuyItem),
            .m_OnClickWatchAdsItem = bind(&DecorationPanel::OnClickWatchAdsItem),
            .m_OnClickGetLimitedItem = bind(&DecorationPanel::OnClickGetLimitedItem),
            .buy_price = item.Price(),
            .ad_require = AdsRequired(KeyOf(item.type, item.NameCode()), item.ad_count_require),
            .is_limited = item.IsLimited(),
            .target_feature_to_get = ParseEnum<GameFeature>(target).value_or(item.target_feature_to_get),
            .itemType = item.type};
}

void DecorationPanel::BuildLists() {
    for (DecoItemType type : EnumValues<DecoItemType>()) {
        auto& items = m_Tabs[type].items;
        for (const DecoItemSO* item : GameResourceManager::getInstance().Decorations(type))
            items.push_back(MakeModel(*item));
        std::ranges::sort(items, {}, &DecorationListItemModel::index);
    }
}

void DecorationPanel::Show() {
    using enum DecoItemType;
    if (m_Tabs.empty()) BuildLists();
    const DBUserProperty& progress = DBHelper::Progress();
    const std::string& skin = progress.current_skin;
    m_Tabs[Skin].current = IndexOfName(Skin, skin.empty() ? kDefaultStreamerSkin : skin);
    m_Tabs[Pet].current = IndexOfName(Pet, progress.current_pet);
    m_Tabs[Wall].current = progress.current_wall;
    m_Tabs[Table].current = progress.current_table;
    m_Tabs[Food].current = progress.current_food;
    for (auto& [type, tab] : m_Tabs) tab.notOwned = false;
    ShowTab(Skin);
}

void DecorationPanel::HideUI() { m_AnimUI->AnimHide(); }

void DecorationPanel::CheckBeforeHide() {
    if (std::ranges::any_of(m_Tabs, [](const auto& tab) { return tab.second.notOwned; }))
        m_CharacterPanel->ResetState();
}

void DecorationPanel::OnClickTab(DecoItemType type) {
    if (type != itemType) ShowTab(type);
}

void DecorationPanel::ShowTab(DecoItemType type) {
    itemType = type;
    Populate();
    m_UIDecoTab->SetLayout(static_cast<int>(type));
    listAdapter->ScrollTo(0);
}

void DecorationPanel::Populate() {
    Tab& tab = m_Tabs[itemType];
    for (DecorationListItemModel& model : tab.items) {
        model.isSelected = model.index == tab.current;
        model.owned = model.buy_price <= 0 || IsUnlocked(itemType, model.namecode);
        model.current_ad_watched = DBHelper::Progress().deco_ads_counter.Get(KeyOf(itemType, model.namecode));
    }
    listAdapter->SetItems(tab.items);
}

void DecorationPanel::OnChangePetName() {
    if (itemType == DecoItemType::Pet) Populate();
}

void DecorationPanel::OnClickItem(int index, DecoItemSlot& cell) {
    const DecoItemSO& item = ItemOf(cell.Model().itemType, index);
    Tab& tab = m_Tabs[item.type];
    if (index == tab.current) return;
    tab.notOwned = !cell.Model().owned;
    if (tab.notOwned) {
        tab.current = index;
        m_CharacterPanel->Preview(item);
        Populate();
    } else {
        OnClickItem(index, item.type);
        GameTracking::Track_Decorate(EnumName(item.type), item.NameCode(), true, false);
    }
}

void DecorationPanel::OnClickItem(int index, DecoItemType type) {
    DecoGifts::Equip(type, ItemOf(type, index).NameCode());
    m_Tabs[type].current = index;
    Populate();
}

void DecorationPanel::OnClickBuyItem(int index, DecoItemSlot& cell) {
    DoBuyDeco(cell.Model().itemType, index, cell.Model().namecode, cell.Model().buy_price);
}

Task<> DecorationPanel::DoBuyDeco(DecoItemType category, int id, std::string namecode, int price) {
    const DecoItemSO& item = ItemOf(category, id);
    if (!co_await PopupConfirmBuyDeco::ShowAsync(category, id, price)) co_return;
    if (DBHelper::GameData().gold < price) {
        PopupNotEnoughGold::getInstance().Show();
        co_return;
    }
    DBHelper::DecreaseGold(DBHelper::GameData(), price, "buy_item_" + KeyOf(category, namecode));
    UIHeader::getInstance().UpdateUI();
    Acquire(item);
    co_await Celebrate(item);
    if (category == DecoItemType::Pet) PopupAdoptPet::getInstance().Show(namecode, true);
}

void DecorationPanel::OnClickWatchAdsItem(int index, DecoItemSlot& cell) {
    const DecoItemSO& item = ItemOf(cell.Model().itemType, index);
    WatchAdsToUnlockItem(item.type, index, item.NameCode(), item.ad_count_require);
}

void DecorationPanel::WatchAdsToUnlockItem(DecoItemType category, int id, const std::string& namecode,
                                           int default_ad_require) {
    const std::string key = KeyOf(category, namecode);
    const int watched = DBHelper::Progress().deco_ads_counter.Get(key);
    const int required = AdsRequired(key, default_ad_require);
    TravinAdUtils::ShowRewardedVideo(fmt::format("unlock_ads_{}_{}_{}", key, watched + 1, required),
                                     Guard([this, category, id, required](bool rewarded) {
                                         if (rewarded) OnAdWatched(ItemOf(category, id), required);
                                     }));
}

void DecorationPanel::OnAdWatched(const DecoItemSO& item, int required) {
    if (IsUnlocked(item.type, item.NameCode())) return;
    if (++DBHelper::Progress().deco_ads_counter[KeyOf(item.type, item.NameCode())] < required) {
        Populate();
        DBHelper::SaveGameData();
        return;
    }
    Acquire(item);
    if (item.type == DecoItemType::Pet) PopupAdoptPet::getInstance().Show(item.NameCode(), true);
    Celebrate(item);
}

void DecorationPanel::Acquire(const DecoItemSO& item) {
    DBGameData& gameData = DBHelper::GameData();
    DBHelper::UnlockDecorationByNamecode(gameData, item.type, item.NameCode());
    if (item.type == DecoItemType::Skin) AwardUtils::RecordAward(gameData, GameAchievementVariable::GetSkin);
    AwardUtils::RecordAward(gameData, GameAchievementVariable::GetDeco);
    OnClickItem(item.index, item.type);
    GameTracking::Track_Decorate(EnumName(item.type), item.NameCode(), false, true);
}

Task<> DecorationPanel::Celebrate(const DecoItemSO& item) {
    const auto& models = m_Tabs[item.type].items;
    const auto model = std::ranges::find(models, item.index, &DecorationListItemModel::index);
    return PopupGetRewardDeco::ShowAsync(item.type, item.index, model != models.end() && model->is_limited);
}

void DecorationPanel::OnClickGetLimitedItem(int, DecoItemSlot& cell) {
    const GameFeature feature = cell.Model().target_feature_to_get;
    if (!GameFeaturesUtils::IsUnlockedFeature(feature))
        return Toast::getInstance().showToast(GameFeaturesUtils::GetUnlockConditionMessage(feature), 2);
    GameScene::instance->FromDecoToHomeState();
    CallFuncDelay::CallFunc(1, false, [feature] { GameFeaturesUtils::GoToFeature(feature); });
}

}  // namespace scoop
