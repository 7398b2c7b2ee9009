/*
 * Draws one day of the gift calendar from three inputs: its row, whether it is claimed and whether
 * it is today's. The setters store a value and return the cell, so a caller can chain them, but
 * nothing is redrawn until UpdateUI. PlayClaimAnimation leaves the claimed mark alone; its caller
 * sets it afterwards.
 */
#include "home/daily_login/daily_login_item.hpp"

#include "engine/render/image.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/gifts/stamp.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/kit/buttons.hpp"

namespace scoop {

DailyLoginItem& DailyLoginItem::SetData(const DailyLoginData& row) {
    data = row;
    return *this;
}

DailyLoginItem& DailyLoginItem::SetClaimed(bool claimed) {
    _isClaimed = claimed;
    return *this;
}

DailyLoginItem& DailyLoginItem::SetTodayReward(bool today) {
    _isTodayReward = today;
    return *this;
}

void DailyLoginItem::UpdateUI() {
    const bool waiting = _isTodayReward && !_isClaimed;
    const bool last = data.day == DailyLoginManager::kDays - 1;
    // The last day, index 6, shows its gold group even if its row holds a decoration, and keeps
    // the background and text it was built with.
    const bool decoration = data.isDecorReward && !last;
    txtDay->SetText(
        fmt::format("{} {}", LanguageUtils::GetLocalizeShort("day", LanguageCategory::Common), data.day + 1));
    arrow->SetActive(waiting);
    stamp->SetActive(_isClaimed);
    decorRewardContainer->SetActive(decoration);
    goldPackGroup->SetActive(!decoration);
    if (!last) {
        background->picture = waiting ? currentDayBackground : normalBackground;
        // A gold of 0 or 1 shows no number. On a decoration day UpdateRewardPreview must come
        // later, because it puts the item's name in the same text.
        txtDesc->SetText(data.gold > 1 ? std::to_string(data.gold) : "");
    }
    if (decoration) UpdateRewardPreview();
    SetUIGrayOut(_isClaimed);
}

void DailyLoginItem::UpdateRewardPreview() {
    decorRewardContainer->Show(data.decorType, data.decorNameCode, data.decorIcon);
    txtDesc->SetText(DecoPreview::NameOf(data.decorType, data.decorNameCode));
}

void DailyLoginItem::SetUIGrayOut(bool grey) { kit::SetGreyed(background, grey); }

Routine DailyLoginItem::PlayClaimAnimation(float duration) {
    co_await SlamDown(*stamp, duration);
    co_await Seconds(0.2);
    goldPackGroup->SetActive(false);
}

}  // namespace scoop
