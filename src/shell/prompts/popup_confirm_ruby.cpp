/*
 * Fills the two ruby confirmations and turns a press into an answer. ShowAsync wraps the callback
 * form of Show in a task, and both popups share ShowItem for the price and the item. The buttons
 * and Close lead to Answer, which removes the popup and then runs the stored action, and that
 * completes the task. No ruby is spent here; the caller acts on the answer.
 */
#include "shell/prompts/popup_confirm_ruby.hpp"

#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/color_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/rewards/chest_animation.hpp"

namespace scoop {

void ConfirmRubyContent::ShowItem(const Template& item, const ConfirmItemData& data) {
    txtRuby->SetText(std::to_string(data.ruby));
    // Owning exactly the price is enough: 50 ruby against a price of 50 passes true.
    txtRuby->color = MyUtils::GetPriceColor(DBHelper::GameData().ruby >= data.ruby);
    bg->color = MyUtils::ParseColor(data.bgColor);
    txtQuantity->SetActive(data.quantity > 0);
    if (data.quantity > 0) txtQuantity->SetText(NumberHelper::GroupThousands(data.quantity));

    bg->SetActive(static_cast<bool>(item));
    txtMsg->SetActive(!item);
    // Clears the item of an earlier Show, which is still there if the popup is filled again before
    // it was answered.
    MyUtils::RemoveAllChildrenObject(*objectHolder);
    if (item) {
        Node& copy = item.Instantiate(objectHolder.Get());
        copy.SetLocalPosition(Vec2(0));
        if (auto* chest = copy.GetInChildren<ChestAnimation>()) chest->ShowAnim(chest->m_ChestType);
    } else {
        txtMsg->SetText(StringUtils::Format(
            LanguageUtils::GetLocalizeShort(data.text_code, LanguageCategory::ConfirmRubyItem), data.quantity));
    }
}

Task<bool> PopupConfirmRuby::ShowAsync(const Template& item, const ConfirmItemData& data) {
    const Completion<bool> answer;
    // The callback keeps its own copy of the completion, because the answer comes after this
    // function has returned.
    getInstance().Show(item, data, [answer](bool confirmed) { answer.Complete(confirmed); });
    return answer.GetTask();
}

void PopupConfirmRuby::Show(const Template& item, const ConfirmItemData& data,
                            std::function<void(bool)> OnContinueAction) {
    Show();
    ContinueAction = std::move(OnContinueAction);
    ShowItem(item, data);
}

void PopupConfirmRuby::Answer(bool confirmed) {
    // Removal comes first, so an action that asks again gets a new popup. The action is still read
    // from this object afterwards, which relies on the node's destruction being deferred.
    RemovePopup();
    if (const auto action = std::exchange(ContinueAction, {})) action(confirmed);
}

Task<std::pair<bool, bool>> PopupConfirmRubyOrAd::ShowAsync(const Template& item, const ConfirmItemData& data) {
    const Completion<std::pair<bool, bool>> answer;
    getInstance().Show(item, data, [answer](bool withRuby, bool withAd) { answer.Complete(withRuby, withAd); });
    return answer.GetTask();
}

void PopupConfirmRubyOrAd::Show(const Template& item, const ConfirmItemData& data,
                                std::function<void(bool, bool)> OnContinueAction) {
    Show();
    ContinueAction = std::move(OnContinueAction);
    ShowItem(item, data);
    btnFreeAd->SetActive(data.showConfirmAd);
    if (!data.showConfirmAd) return;
    // With no advertisements left the button stays visible but cannot be pressed.
    btnFreeAd->SetInteractable(data.ads_left > 0);
    // Trimming and adding one space back gives the same gap whatever the translation ends with:
    // "Ads left : " with 3 reads "Ads left : 3".
    txtFreeAdLeft->SetText(StringUtils::Trim(LanguageUtils::GetLocalizeString(
                               "gold_mine_ad_count_left", "Ads left : ", LanguageCategory::DailyEvent)) +
                           " " + std::to_string(data.ads_left));
}

void PopupConfirmRubyOrAd::Answer(bool withRuby, bool withAd) {
    RemovePopup();
    // Emptying the member as the action is taken means that a second press finds nothing to run.
    if (const auto action = std::exchange(ContinueAction, {})) action(withRuby, withAd);
}

}  // namespace scoop
