/*
 * Decides which limited offers the player may see. GetListLimitedOffers reads the category's rows
 * and drops those that CanShowLimitedOfferItem refuses. That test goes from the player's segment
 * to ownership and purchase caps, then to the trigger and condition expressions. An expression is
 * split into terms, each term is parsed into a CompareModel, and the model is compared with a
 * recorded trigger value or a present player value.
 */
#include "shop/limited/limited_offer_utils.hpp"

#include "data/db_helper.hpp"
#include "data/rewards/gacha_manager.hpp"
#include "data/user_data.hpp"
#include "foundation/application_config.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop::LimitedOfferUtils {
namespace {

// An unknown segment on either side, or none wanted, lets the offer through. "Ad_NonSpender"
// accepts every segment whose name starts with "Ad_"; other names must match exactly.
bool IsForSegment(const std::string& wanted, MyUserSegment segment) {
    if (segment == MyUserSegment::Unknow || wanted.empty() || wanted == "Unknow") return true;
    const std::string name = EnumName(segment);
    return wanted == name || (wanted == "Ad_NonSpender" && name.starts_with("Ad_"));
}

}  // namespace

std::string GetTriggerValue(const DBGameData& gameData, const std::string& triggerName, bool isCondition) {
    if (isCondition) return GetConditionValue(gameData, triggerName);
    return gameData.data.limited_offer_data.trigger_limited_offer.Get(triggerName);
}

std::string GetConditionValue(const DBGameData& gameData, const std::string& conditionName) {
    using enum ConditionType;
    const std::optional<ConditionType> type = ParseEnum<ConditionType>(conditionName);
    // A name outside the enum gives an empty text, as does an enumerator without a case below,
    // such as BoughtOffer. CheckCompareModel then makes the term false.
    if (!type) return "";
    switch (*type) {
        case LevelAccount: return fmt::to_string(gameData.level);
        case LoseSeri: return fmt::to_string(gameData.data.count_seri_lose);
        case WinSeri: return fmt::to_string(gameData.data.count_seri_win);
        case BestChapter: return fmt::to_string(UserData::GetBestWorld());
        case AdsCount: return fmt::to_string(gameData.data.ad_rewarded_video_watched);
        case RubyRemain: return fmt::to_string(gameData.ruby);
        case RubySpent: return fmt::to_string(gameData.data.ruby_spent);
        case GoldRemain: return fmt::to_string(gameData.gold);
        case GoldSpent: return fmt::to_string(gameData.data.gold_spent);
        default: return "";
    }
}

std::optional<CompareModel> ParseCompareFunc(const std::string& compareFunc) {
    if (compareFunc.empty()) return std::nullopt;
    const std::vector<std::string> pieces = StringUtils::Split(compareFunc, '|');
    switch (pieces.size()) {
        case 1: return CompareModel{pieces[0], ">", "0"};
        case 2: return CompareModel{pieces[0], "=", pieces[1]};
        case 3: return CompareModel{pieces[0], pieces[1], pieces[2]};
        // With four or more pieces only the name is kept. Its empty CompareValue makes the term
        // true as soon as the name has a value.
        default: return CompareModel{pieces[0]};
    }
}

bool CheckCompareModel(const DBGameData& gameData, const CompareModel& model, bool isCondition) {
    const std::string value = GetTriggerValue(gameData, model.CompareName, isCondition);
    if (value.empty()) return false;
    if (model.CompareValue.empty()) return true;
    const std::optional<double> number = StringUtils::ParseNumber(value);
    // Equality compares texts, so "3" does not equal "3.0". A value that is not a number is
    // compared as text too, whatever the sign.
    if (model.CompareSignature == "=" || !number) return value == model.CompareValue;
    // A wanted value that is not a number counts as 0. For "GoldRemain|>=|500" and 750 gold, value
    // is "750" and the call below compares 750 with 500 by ">=".
    const double wanted = StringUtils::ParseNumber(model.CompareValue).value_or(0);
    return ShopOfferUtils::Compare(static_cast<float>(*number), static_cast<float>(wanted), model.CompareSignature);
}

bool CheckTrigger(const std::string& triggerFunc, bool isCondition) {
    const std::optional<CompareModel> model = ParseCompareFunc(triggerFunc);
    return model && CheckCompareModel(DBHelper::GameData(), *model, isCondition);
}

bool CheckTriggers(const std::string& triggerFunc, bool isCondition) {
    if (triggerFunc.empty()) return true;
    // One joiner serves the whole expression: if "_AND_" occurs anywhere, "_OR_" is not split and
    // stays inside its term. The joiner becomes "#" because the split takes a single character, so
    // terms must not contain "#". A lone term goes through any_of.
    const bool needsAll = triggerFunc.find("_AND_") != std::string::npos;
    const auto terms = StringUtils::Split(StringUtils::Replace(triggerFunc, needsAll ? "_AND_" : "_OR_", "#"), '#');
    const auto holds = [isCondition](const std::string& term) { return CheckTrigger(term, isCondition); };
    return needsAll ? std::ranges::all_of(terms, holds) : std::ranges::any_of(terms, holds);
}

bool CanShowLimitedOfferItem(const DBShopItem& shopItem, MyUserSegment userSegment) {
    // The segment is tested before the test switch, so test mode still hides other segments'
    // offers.
    if (!IsForSegment(shopItem.data.user_segment, userSegment)) return false;
    if (ApplicationConfig::TEST_SHOP_ITEM) return true;
    // Once advertisements are removed, a box that holds their removal is not offered again.
    if (TravinAdUtils::CheckRemoveAds() && GachaManager::HasRemoveAds(shopItem.box)) return false;
    if (ShopUtils::IsAtPurchaseCap(shopItem)) return false;
    // Without a cond_type, the trigger, the condition and the time window are not looked at.
    if (shopItem.cond_type.empty()) return true;
    return CheckTriggers(shopItem.data.trigger, false) && CheckTriggers(shopItem.data.condition, true) &&
           ShopOfferUtils::CheckTimeAvail(true, shopItem);
}

std::vector<DBShopItem> GetListLimitedOffers() {
    std::vector<DBShopItem> offers = DBHelper::GetListShopItemsByCategory("LimitedOffer");
    const MyUserSegment segment = DBHelper::Progress().GetUserSegement();
    std::erase_if(offers, [segment](const DBShopItem& offer) { return !CanShowLimitedOfferItem(offer, segment); });
    return offers;
}

}  // namespace scoop::LimitedOfferUtils
