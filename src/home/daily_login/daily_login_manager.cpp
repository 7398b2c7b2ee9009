/*
 * Decides whether a calendar gift is open today and books its claim. Two saved values carry it,
 * the count of claims and the date of the last one, and the current day is worked out from them.
 * Without game data the date reads as today, so CanClaim says no.
 */
#include "home/daily_login/daily_login_manager.hpp"

#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "data/rewards/offline_logic.hpp"
#include "home/daily_login/popup_daily_login.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

bool DailyLoginManager::CanForceShowDailyLogin() const {
    return DBHelper::GetGameData() && GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyLogin) &&
           !PopupManager::Instance().GetTopVisiblePopup() && DateTime::Today() > GetLastClaimDate().Date() &&
           CanClaim();
}

void DailyLoginManager::ShowDailyLogin() {
    if (CanForceShowDailyLogin()) PopupDailyLogin::getInstance().Show();
}

int DailyLoginManager::GetCurrentLoginDay() const {
    if (!DBHelper::GetGameData()) return 0;
    // With three claims, the last made today, this gives 2, the day just claimed; tomorrow it
    // gives 3.
    return DBHelper::Progress().daily_login_count - (IsClaimTodayReward() ? 1 : 0);
}

DateTime DailyLoginManager::GetLastClaimDate() const {
    return DBHelper::GetGameData() ? DBHelper::Progress().daily_login_last_claim : DateTime::Today();
}

std::optional<BaseRewardData> DailyLoginManager::ClaimDailyLoginReward(const OfferData& bundle) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return std::nullopt;
    BaseRewardData result = OfflineLogic::GetReward(bundle, *gameData, "daily_login");
    // Date and count change together, so GetCurrentLoginDay gives the same day before and after
    // the claim.
    gameData->data.daily_login_last_claim = DateTime::Today();
    ++gameData->data.daily_login_count;
    DBHelper::SaveGameData();
    UIHeader::getInstance().UpdateUI();
    return result;
}

void DailyLoginManager::ProceedToNextDay() {
    // Only the date moves back; the count stays, so the next gift opens.
    DBHelper::Progress().daily_login_last_claim = DateTime::Today().AddDays(-1);
    DBHelper::SaveGameData();
}

}  // namespace scoop
