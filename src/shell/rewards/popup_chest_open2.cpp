/*
 * Reveals reward lines through one popup that is reused from reveal to reveal. ShowAnimReveal
 * resets it, and ShowItemAfterAnim then shows either every line or just the first.
 * listItemRewardData keeps all the lines while queueRewardData holds those still to come, and
 * comparing them tells how far the reveal is. Next takes lines from the queue, Skip all empties
 * it, and both paths end in OfferOk. ClickOk leads to Finish, which answers and hides the popup
 * unless the answer has started another reveal.
 */
#include "shell/rewards/popup_chest_open2.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/button.hpp"
#include "shell/prompts/popup_rate.hpp"
#include "shell/rewards/chest_animation.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/game_prefab_manager.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Task<OpenNextAction> PopupChestOpen2::ShowAnimRevealAsync(const std::string&, const ChestResultData& data,
                                                          bool showAllItem, int sort_order,
                                                          const std::string& animChest, bool) {
    const Completion<OpenNextAction> answer;
    getInstance().ShowAnimReveal(data, showAllItem, sort_order, animChest,
                                 [answer](OpenNextAction next) { answer.Complete(next); });
    return answer.GetTask();
}

void PopupChestOpen2::ShowAnimReveal(const ChestResultData& data, bool showAllItem, int sort_order,
                                     const std::string& animChest, std::function<void(OpenNextAction)> nextAction) {
    okClicked = false;
    // Stops routines left from an earlier reveal before the state they work on is replaced.
    StopAllRoutines();
    SetActive(true);
    actionNext = std::move(nextAction);
    listItemRewardData = BaseRewardData::GetListItemRewardData(data);
    queueRewardData.assign(listItemRewardData.begin(), listItemRewardData.end());
    isShowAll = showAllItem;

    // Cells are kept between reveals and hidden here. ShowCell brings back only as many as the new
    // reward needs.
    for (const Ref<ItemReward>& cell : m_ListItemReward) cell->SetActive(false);
    listItems->SetActive(false);
    txtInfo->SetActive(false);
    animChestOpenEffect->SetActive(false);
    for (const Ref<Button>& button : {btnOk, btnSkipAll, btnNext}) button->SetActive(false);
    txtNext->SetActive(true);
    txtNext->SetText(std::to_string(queueRewardData.size()));

    chestAnimation->SetActive(!animChest.empty());
    if (animChest.empty()) {
        // Without a chest there is no animation event, so a short timer takes its place.
        After(RealSeconds(0.2), [this] { ShowItemAfterAnim(); });
    } else {
        chestAnimation->OnAnimEvent = [this] { ShowItemAfterAnim(); };
        chestAnimation->ShowOpenAnim(animChest);
    }
    SoundConfig::getInstance().PlaySoundOpenShopChest();
    m_Canvas->sortingOrder = sort_order;
}

void PopupChestOpen2::ShowItemAfterAnim() {
    listItems->SetActive(true);
    // An empty reward must take this way too, because PopOneItemAndShow reads the front of the
    // queue. It then shows no cells, only OK.
    if (isShowAll || listItemRewardData.empty()) return ShowAllItems();
    if (listItemRewardData.size() == 1) {
        OfferOk();
    } else {
        btnSkipAll->SetActive(true);
        btnNext->SetActive(true);
    }
    PopOneItemAndShow();
}

void PopupChestOpen2::PopOneItemAndShow() {
    // Skipped for the first line, when the queue is still full, because ShowAnimReveal has already
    // played the opening sound.
    if (queueRewardData.size() < listItemRewardData.size()) SoundConfig::getInstance().PlaySoundOpenShopChestLoop();
    // Each single line is drawn in cell 0, replacing the one before.
    const ItemReward& cell = ShowCell(0, queueRewardData.front(), 0.1f);
    queueRewardData.pop_front();
    txtInfo->SetText(cell.GetNameTitle());
    txtInfo->SetActive(!txtInfo->GetText().empty());
    ShowRarity(cell.data.rarity);
    txtNext->SetText(std::to_string(queueRewardData.size()));
}

void PopupChestOpen2::ShowAllItems() {
    // Emptied so that ClickNext finds nothing left to show. All lines are laid out again from cell
    // 0, including those already seen.
    queueRewardData.clear();
    for (std::size_t i = 0; i < listItemRewardData.size(); ++i) ShowCell(i, listItemRewardData[i], i * 0.05f);
    txtInfo->SetActive(false);
    isShowAll = true;
    OfferOk();
}

// Adds at most one cell, when index equals the current number, so callers must go up from 0
// without gaps. The tap action is set only at creation and stays with the cell.
ItemReward& PopupChestOpen2::ShowCell(std::size_t index, const ItemRewardData& line, float delay) {
    if (index == m_ListItemReward.size()) {
        auto& added = GamePrefabManager::getInstance().GetItemRewardPrefab().Instantiate<ItemReward>(listItems.Get());
        added.OnClickAction = [this](ItemReward& tapped) { ClickItem(tapped); };
        m_ListItemReward.emplace_back(added);
    }
    ItemReward& cell = *m_ListItemReward[index];
    cell.SetData(line);
    cell.PopIn(delay);
    return cell;
}

void PopupChestOpen2::ShowRarity(int rarity) {
    // Only rarities 1 to 3 have an effect here. For others the effect node is left as it is.
    if (rarity < 1 || rarity > 3) return;
    animChestOpenEffect->ClearTrack(0);
    animChestOpenEffect->SetActive(true);
    animChestOpenEffect->SetAnimation(0, rarity == 1 ? "UnCommon" : rarity == 2 ? "Rare" : "Epic", false);
}

void PopupChestOpen2::OfferOk() {
    btnOk->SetActive(true);
    btnSkipAll->SetActive(false);
    btnNext->SetActive(false);
    txtNext->SetActive(false);
}

// With three lines the first shows by itself, two taps bring the second and third while the
// counter goes from 2 to 0, and a third tap lays out all three with OK.
void PopupChestOpen2::ClickNext() {
    if (!queueRewardData.empty()) return PopOneItemAndShow();
    if (!isShowAll) ShowAllItems();
}

void PopupChestOpen2::ClickSkipAll() { ShowAllItems(); }

// A cell with nothing to tell takes the tap and does nothing.
void PopupChestOpen2::ClickItem(ItemReward& itemReward) { itemReward.ShowInfo(); }

void PopupChestOpen2::ClickOk() {
    // Blocks a second tap during the wait, so the coins fly once. Finish and ShowAnimReveal clear
    // the flag again.
    if (std::exchange(okClicked, true)) return;
    if (!CountFXManager::ShowFXCountRewards(GetNode())) return Finish();
    After(RealSeconds(0.25), [this] { Finish(); });
}

void PopupChestOpen2::Finish() {
    // The field is emptied before the call, so if it is set afterwards, the answer itself has
    // begun a new reveal. The check below depends on this.
    if (const auto answer = std::exchange(actionNext, {}))
        RunCallback("reward reveal", [&] { answer(OpenNextAction::None); });
    okClicked = false;
    // The answer has begun the next reveal, which must stay.
    if (actionNext) return;
    Hide();
    if (PopupRate::trigger) PopupRate::getInstance().ShowRate();
}

}  // namespace scoop
