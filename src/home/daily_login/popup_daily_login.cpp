/*
 * Runs the calendar popup: it refreshes the cells and buttons, and takes a claim from press to
 * prize. Both buttons end in Claim, one directly and one after an advertisement. Claim books the
 * gift first and animates afterwards, so the grant does not depend on the animation. It asks
 * OpenGift anew, because the gift may have been taken since the buttons were last drawn.
 */
#include "home/daily_login/popup_daily_login.hpp"

#include "data/rewards/deco_gifts.hpp"
#include "engine/ui/button.hpp"
#include "foundation/text/string_utils.hpp"
#include "home/daily_login/daily_login_item.hpp"
#include "home/gifts/stamp.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

DailyLoginManager& Calendar() { return DailyLoginManager::getInstance(); }

void TrackCheckIn(int day, const BaseRewardData& result) {
    // Only the first decoration is reported, with an amount of 1; without one, the gold is.
    if (result.new_deco.empty())
        GameTracking::Track_DailyCheckIn(day, "gold", GoldOfPrize(result));
    else
        GameTracking::Track_DailyCheckIn(day, StringUtils::ToLower(EnumName(result.new_deco.front().type)), 1);
}

}  // namespace

void PopupDailyLogin::Awake() {
    if (ClaimInstance()) LoadDailyLoginItems();
}

void PopupDailyLogin::LoadDailyLoginItems() {
    for (Node* child : itemHolder->Children())
        if (auto* cell = child->Get<DailyLoginItem>()) _dailyLoginItems.push_back(cell);
}

void PopupDailyLogin::Show() {
    SingletonPopup::Show();
    UpdateUI();
}

void PopupDailyLogin::UpdateUI() {
    UpdateDailyLoginItems();
    UpdateButtonClaim();
    GameTracking::Track_PlayedJourneyStep("Daily_Login");
}

void PopupDailyLogin::UpdateDailyLoginItems() {
    const int today = Calendar().GetCurrentLoginDay();
    for (size_t i = 0; i < std::min(_dailyLoginItems.size(), dailyLoginConfig.dailyLogins.size()); ++i) {
        const DailyLoginData& row = dailyLoginConfig.dailyLogins[i];
        // After three claims with none today, today is 3: rows 0 to 2 are claimed and row 3 waits.
        // Once row 3 is claimed, today stays 3 until the date changes, and the second test marks
        // that row.
        const bool claimed = row.day < today || (row.day == today && Calendar().IsClaimTodayReward());
        _dailyLoginItems[i]->SetData(row).SetClaimed(claimed).SetTodayReward(row.day == today).UpdateUI();
    }
}

const DailyLoginData* PopupDailyLogin::OpenGift() const {
    const auto day = static_cast<size_t>(Calendar().GetCurrentLoginDay());
    // The pointer leads into dailyLoginConfig, so comparing it later tells whether the same gift
    // is still open.
    return Calendar().CanClaim() && day < dailyLoginConfig.dailyLogins.size() ? &dailyLoginConfig.dailyLogins[day]
                                                                              : nullptr;
}

void PopupDailyLogin::UpdateButtonClaim() {
    const DailyLoginData* gift = OpenGift();
    btnClaim->SetInteractable(gift != nullptr);
    m_BtnClaimX2->SetActive(gift && !gift->isDecorReward);
}

void PopupDailyLogin::OnClickClaim() { Claim(1); }

void PopupDailyLogin::OnClickClaimAds() {
    const DailyLoginData* gift = OpenGift();
    if (!gift) return;
    TravinAdUtils::ShowRewardedVideo("claim_x2_daily_login", Guard([this, gift](bool watched) {
                                         // It may have been claimed while the advertisement was pending.
                                         if (watched && OpenGift() == gift) Claim(2);
                                     }));
}

void PopupDailyLogin::Claim(int factor) {
    const DailyLoginData* gift = OpenGift();
    if (!gift) return;
    const int day = Calendar().GetCurrentLoginDay();
    OfferData bundle = gift->ConvertToOfferData();
    bundle.Multiple(factor);
    std::optional<BaseRewardData> prize = Calendar().ClaimDailyLoginReward(bundle);
    // If Equip returns false the prize is dropped: the claim stands and the stamp still falls, but
    // no prize is shown and nothing is tracked.
    if (!gift->Equip()) prize.reset();
    if (IsActive()) StartRoutine(PlayClaimAnimation(day, prize));
    if (prize) TrackCheckIn(day, *prize);
}

Routine PopupDailyLogin::PlayClaimAnimation(int day, std::optional<BaseRewardData> prize) {
    const Ref<DailyLoginItem> cell = _dailyLoginItems.at(day);
    co_await cell->PlayClaimAnimation(kStampSeconds);
    // The cell turns grey only after the stamp's animation. UpdateUI also shows the gold again
    // that the animation hid, unless the day is a decoration.
    cell->SetClaimed(true).UpdateUI();
    if (prize) ShowPrize(*prize, *cell->goldPackGroup);
    SoundConfig::getInstance().PlaySoundSuccess_2();
    // The buttons change only now; a second press during the animation finds OpenGift null and
    // does nothing.
    UpdateButtonClaim();
}

void PopupDailyLogin::EquipSkinReward(const std::string& skinName) { DecoGifts::Equip(DecoItemType::Skin, skinName); }

void PopupDailyLogin::TestProceedToNextDay() {
    Calendar().ProceedToNextDay();
    UpdateUI();
}

}  // namespace scoop
