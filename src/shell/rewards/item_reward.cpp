/*
 * Fills reward cells from data lines and handles their taps. SetData stores a copy of the line and
 * UpdateUI redraws the whole cell from it, with DrawKind choosing the icon, picture or decoration
 * and the background. Cells can be reused for another line, so each redraw also switches off what
 * the former kind had shown. PopIn only animates the scale and is called after the data is set.
 */
#include "shell/rewards/item_reward.hpp"

#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/prompts/popup_tooltip.hpp"
#include "shell/rewards/game_prefab_manager.hpp"

namespace scoop {
namespace {

// An empty result means that the kind is no decoration, and DrawKind then falls back to an icon or
// a picture.
std::optional<DecoItemType> DecorationOf(RewardType type) {
    switch (type) {
        case RewardType::skin: return DecoItemType::Skin;
        case RewardType::pet: return DecoItemType::Pet;
        case RewardType::wall: return DecoItemType::Wall;
        case RewardType::table: return DecoItemType::Table;
        case RewardType::food: return DecoItemType::Food;
        default: return std::nullopt;
    }
}

// For the kinds that have no icon of their own in the cell.
const char* PictureOf(RewardType type) {
    switch (type) {
        case RewardType::exp: return "Images/UI/icon_exp";
        case RewardType::follower: return "Images/Kit/followers";
        case RewardType::skip_ads_token: return "Images/Kit/skip_ticket";
        case RewardType::gacha_box: return "Images/Kit/gift";
        case RewardType::weekly_quest_token: return "Images/Kit/trophy";
        // Any other kind that reaches this function shows the ticket, so a new reward type needs a
        // case above to get its own picture.
        default: return "Images/Kit/ticket";
    }
}

}  // namespace

std::vector<ItemReward*> ItemReward::FillGrid(Node& grid, const std::vector<ItemRewardData>& lines, bool hideCount,
                                              const ClickAction& onClick) {
    MyUtils::ClearChildren(grid);
    std::vector<ItemReward*> cells;
    // The line is a copy, so setting hide_count leaves the caller's list alone. It also replaces
    // whatever the line itself said.
    for (ItemRewardData line : lines) {
        auto& cell = GamePrefabManager::getInstance().GetItemRewardPrefab().Instantiate<ItemReward>(&grid);
        line.hide_count = hideCount;
        cell.OnClickAction = onClick;
        cell.SetData(line);
        cells.push_back(&cell);
    }
    // The pointers refer to children of the grid, so they go stale when the grid is next filled.
    return cells;
}

void ItemReward::SetData(const ItemRewardData& pData) {
    data = pData;
    UpdateUI();
}

void ItemReward::UpdateUI() {
    // Normalised before anything is read, since the name, the count and the kind below all depend
    // on it.
    data.Normalize();
    GetNode().SetName("ItemReward_" + EnumName(data.type) +
                      (data.random_item   ? "_random"
                       : data.select_item ? "_select"
                                          : ""));
    // Brings back a cell that its owner had hidden, as PopupChestOpen2 does between reveals.
    SetActive(true);

    // Stamina with a count of 1 stands for endless stamina and shows "∞", even when is_max_reward
    // is set. A count of 5 shows as a number.
    const bool endless = data.type == RewardType::stamina && data.count == 1;
    const std::string count = ShortNumberUtils::AbbreviateNumber(static_cast<float>(data.count));
    txtCount->SetText(endless ? "∞" : is_max_reward ? "MAX: " + count : count);
    bgTextCount->SetActive(!data.hide_count && data.type != RewardType::remove_ads);
    DrawKind();
    ShowBPBG();
}

void ItemReward::DrawKind() {
    const RewardType type = data.type;
    const bool precious = type == RewardType::ruby || type == RewardType::remove_ads;
    const bool hasIcon = precious || type == RewardType::gold || type == RewardType::stamina;
    icon_gold->SetActive(type == RewardType::gold);
    icon_ruby->SetActive(type == RewardType::ruby);
    icon_stamina->SetActive(type == RewardType::stamina);
    icon_RemoveAds->SetActive(type == RewardType::remove_ads);
    // Ruby and remove_ads get the legendary background, gold, stamina and exp the rare one, and
    // the rest the common one. Exp is named apart because it has no icon node and so is not in
    // hasIcon.
    normalBg->picture = precious ? bg_legendary : hasIcon || type == RewardType::exp ? bg_rare : bg_common;

    // Both are cleared first, so a cell that turns from a pet into gold keeps no preview behind
    // its icon.
    imageReward->SetActive(false);
    decoPreview->Clear();
    if (const auto decoration = DecorationOf(type)) {
        decoPreview->Show(*decoration, data.display_name_code.empty() ? data.e_name_code : data.display_name_code);
    } else if (!hasIcon) {
        imageReward->picture = Picture::Load(PictureOf(type));
        imageReward->SetActive(true);
    }
}

// Rarity 1 is uncommon, 2 rare, 3 to 5 epic, 6 to 9 legendary, 10 to 14 mythical and 15 exalted;
// anything outside 1 to 15 is common. DrawKind sets the background by kind, so call this after
// SetData or the choice is lost.
Picture ItemReward::GetBgRaritySprite(int rarity) {
    const auto pick = [&] {
        if (rarity < 1 || rarity > 15) return bg_common;
        if (rarity == 1) return bg_uncommon;
        if (rarity == 2) return bg_rare;
        if (rarity <= 5) return bg_epic;
        if (rarity <= 9) return bg_legendary;
        return rarity <= 14 ? bg_mythical : bg_exalted;
    };
    return normalBg->picture = pick();
}

void ItemReward::PopIn(float delay) {
    // Ends a pop that is still running, so two sequences never drive the same scale. With a delay
    // of 0.1 the cell stays at zero for 0.1 s, reaches 1.3 at 0.3 s and rests at 1 at 0.5 s.
    tween::Kill(this);
    Node& node = GetNode();
    node.SetScale(0);
    tween::Sequence(this)
        .SetUnscaled()
        .AppendInterval(delay)
        .Append(tween::Scale(node, 1.3f, 0.2f))
        .Append(tween::Scale(node, 1, 0.2f));
}

void ItemReward::ShowBPBG() { normalBg->SetActive(true); }

void ItemReward::ShowChecked(bool is_show) { checkIcon->SetActive(is_show); }

std::string ItemReward::GetInfo() const {
    // The comparison relies on the order of RewardType: a kind placed before stamina counts as
    // described. The text key starts with "skin_" for every described kind.
    const bool described = data.type <= RewardType::stamina || data.type == RewardType::skin;
    if (!described || data.e_name_code.empty()) return "";
    return LanguageUtils::GetLocalizeShort("skin_" + data.e_name_code, LanguageCategory::Info_Item);
}

void ItemReward::ShowInfo() {
    if (const std::string info = GetInfo(); !info.empty()) PopupTooltip::getInstance().ShowInfo(info, GetNode());
}

void ItemReward::ClickItem() {
    SimpleLog::Log("Reward item click", data.itemId, OnClickAction ? "not_null" : "null");
    // The action is copied before the call, so it stays alive even if it replaces OnClickAction or
    // removes the cell.
    if (const ClickAction action = OnClickAction) return action(*this);
    ShowInfo();
}

}  // namespace scoop
