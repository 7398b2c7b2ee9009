/*
 * Runs one chest reveal from opening to answer. Both Show calls go through Open, which fills the
 * cells, hides them with the buttons and starts the chest animation; the animation's event then
 * calls ShowItemAfterAnim. Close sends the gold flying and waits before Finish, which destroys the
 * popup and calls the stored answer.
 */
#include "shell/rewards/popup_chest_open.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "shell/rewards/chest_animation.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Task<OpenNextAction> PopupChestOpen::ShowAnimRevealAsync(const std::string& title, const ChestResultData& data,
                                                         int sort_order) {
    // The callback holds a copy of the completion, which shares its state with the task returned
    // here, so the answer may come long after this function has returned.
    const Completion<OpenNextAction> answer;
    getInstance().ShowAnimReveal(
        title, data, [answer](OpenNextAction next) { answer.Complete(next); }, sort_order);
    return answer.GetTask();
}

void PopupChestOpen::ShowAnimReveal(const std::string& title_code, const ChestResultData& data, Answer callback,
                                    int sort_order) {
    Open("ChestSilver", title_code, data, std::move(callback), sort_order);
    txtRewards->SetActive(true);
    SoundConfig::getInstance().PlaySoundOpenShopChest();
}

void PopupChestOpen::ShowWithChestAnim(const std::string& chestType, const std::string& title_code,
                                       const ChestResultData& data, Answer callback, int sort_order) {
    SimpleLog::Log("ShowSettings with anim");
    Open(chestType, title_code, data, std::move(callback), sort_order);
    txtRewards->SetActive(false);
}

void PopupChestOpen::Open(const std::string& chestType, const std::string& title_code, const ChestResultData& data,
                          Answer callback, int sort_order) {
    chest_type = chestType;
    actionNext = std::move(callback);
    txtTitle->SetText(title_code.empty() ? ""
                                         : StringUtils::ToUpper(LanguageUtils::GetLocalizeString(title_code, "OPEN")));
    SetActive(true);
    // The cells are built now but stay hidden with listItems until the animation's event.
    ShowListItems(data);
    for (const Ref<Node>& part : {btnAgain, btnGotoChest, listItems, btnHolder, layoutTitle}) part->SetActive(false);
    btnChange->SetActive(data.showBtnChange);
    // Set before the animation starts, so that its event finds the handler of this reveal.
    chestAnimation->OnAnimEvent = [this] { ShowItemAfterAnim(); };
    chestAnimation->ShowOpenAnim(chestType);
    m_Canvas->sortingOrder = sort_order;
}

void PopupChestOpen::ShowListItems(const ChestResultData& data) { ItemReward::FillGrid(*listItems, data.ChestLines()); }

void PopupChestOpen::ShowItemAfterAnim() {
    listItems->SetActive(true);
    const std::vector<ItemReward*> cells = GetNode().GetAllInChildren<ItemReward>();
    SimpleLog::Log("ListReward items", cells.size());
    // Cells follow each other by 0.05 s: the fifth starts at 0.2 s and, with 0.4 s of growing,
    // rests at 0.6 s.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->PopIn(i * 0.05f);
    btnHolder->SetActive(true);
}

void PopupChestOpen::OpenAgainClick() {
    // The action and the chest type are captured by copy, because they are used after Finish has
    // destroyed the popup.
    Close([openAgain = ActionOpenAgain, kind = chest_type] {
        if (openAgain) openAgain(kind);
    });
}

void PopupChestOpen::Close(Action onCloseAction) {
    // Further taps during the wait are ignored, so the gold flies once. The flag is not reset, as
    // the popup is destroyed afterwards.
    if (std::exchange(m_Closing, true)) return;
    // Any cell brings the 0.25 s wait, even if none of them is gold.
    After(RealSeconds(CountFXManager::ShowFXCountRewards(GetNode()) ? 0.25 : 0), [this, onCloseAction] {
        Finish(OpenNextAction::None);
        if (onCloseAction) onCloseAction();
    });
}

// The instance is given up first, so that whatever follows can open a new one.
void PopupChestOpen::Finish(OpenNextAction answer) {
    if (instance.Get() == this) instance = nullptr;
    GetNode().Destroy();
    // The callback is taken out before it is called, so it can run only once.
    if (const Answer callback = std::exchange(actionNext, {})) callback(answer);
}

}  // namespace scoop
