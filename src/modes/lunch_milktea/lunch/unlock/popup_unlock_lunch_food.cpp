/*
 * Runs two popups about lunch foods: one announces unlocked foods in turn, the other offers a
 * single food for a video. Both show their food through ShowFood. Their ShowAsync wraps the
 * callback form of Show in a Completion, so that a caller can await the end or the answer. On
 * closing, both hide first and then call the stored callback, once.
 */
#include "modes/lunch_milktea/lunch/unlock/popup_unlock_lunch_food.hpp"

#include "engine/core/log.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "icecream/made/holders.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void LunchFoodPopup::ShowFood(const LunchFoodSO& food, const std::string& term, const std::string& english) {
    Show();
    // The popup is used again for other foods, so the last picture has to go first. A food without
    // an unlock object leaves the holder empty.
    EmptyHolder(*m_FoodContainer);
    if (food.m_FoodUnlockObject) FillHolder(*m_FoodContainer, food.m_FoodUnlockObject);
    // The name goes in after the translation, so each language can place {value} where its
    // sentence needs it.
    m_BuyTxt->SetText(StringUtils::Replace(LanguageUtils::GetLocalizeString(term, english, LanguageCategory::Lunch),
                                           "{value}", LunchUtils::LocalizedName(food)));
}

Task<> PopupUnlockLunchFood::ShowAsync(const std::vector<std::string>& listUnlockFood) {
    const Completion<> ended;
    // The callback holds its own copy of the Completion, which keeps it alive in the popup after
    // this method returns.
    Show(listUnlockFood, [ended] { ended.Complete(); });
    return ended.GetTask();
}

void PopupUnlockLunchFood::Show(const std::vector<std::string>& listRewardShow, Action OnContinueAction) {
    Show();
    currentIndex = 0;
    listShowItems = listRewardShow;
    ContinueAction = std::move(OnContinueAction);
    ShowCurrent();
}

void PopupUnlockLunchFood::Show(const LunchFoodSO& foodSO) {
    ShowFood(foodSO, "unlock_a_dish_desc", "You have unlocked new menu {value}");
    SoundConfig::getInstance().PlaySoundSuccess();
}

void PopupUnlockLunchFood::OnClickBtn() {
    ++currentIndex;
    ShowCurrent();
}

void PopupUnlockLunchFood::ShowCurrent() {
    // The index stays on the food being shown, and the next press moves past it. An empty list, or
    // one without any record left, goes straight to Close, so a waiting caller still gets its
    // answer.
    for (; currentIndex < std::ssize(listShowItems); ++currentIndex) {
        if (const LunchFoodSO* food = LunchUtils::FindFood(listShowItems[currentIndex])) return Show(*food);
        Log::Error("The unlocked lunch food \"{}\" has no record", listShowItems[currentIndex]);
    }
    Close();
}

void PopupUnlockLunchFood::Close() {
    Hide();
    // The callback is taken out before it is called. It may open this popup again and store a new
    // one, and a second Close finds nothing to call.
    if (const Action next = std::exchange(ContinueAction, {})) next();
}

Task<bool> PopupUnlockLunchFoodAds::ShowAsync(const LunchFoodSO& foodSO) {
    const Completion<bool> answer;
    Show(foodSO, [answer](bool unlock) { answer.Complete(unlock); });
    return answer.GetTask();
}

void PopupUnlockLunchFoodAds::Show(const LunchFoodSO& foodSO, std::function<void(bool)> OnContinueAction) {
    ShowFood(foodSO, "watch_ads_unlock_lunch_food", "Wanna unlock {value} now?");
    ContinueAction = std::move(OnContinueAction);
    // Kept for the name of the video's placement, which is needed only at the press of the button.
    namecode = EnumName(foodSO.namecode_enum);
    // The banner is requested only if it should be shown, and the panel moves out of its way only
    // if it did come up.
    const bool banner =
        TravinAdUtils::ShouldShowMRECT("PopupUnlockLunchFoodAds", true) && TravinAdUtils::ShowMRECBanner();
    m_RectTransformMainPopup->SetLocalPosition(
        (banner ? m_RectTransformPopup_PosShowMRECBanner : m_RectTransformPopup_PosNormal)->LocalPosition());
}

void PopupUnlockLunchFoodAds::ClickWatchAds() {
    const auto onAnswer = [this](bool rewarded) {
        // Without a reward nothing is answered: the callback stays stored, and the player can try
        // again or close.
        if (rewarded) Answer(true);
    };
    TravinAdUtils::ShowRewardedVideo("watch_ads_unlock_lunch_" + namecode, Guard(onAnswer));
}

void PopupUnlockLunchFoodAds::Hide() {
    SingletonPopup::Hide();
    // Both answers pass through Hide, so the banner leaves together with the popup.
    TravinAdUtils::HideMRECBanner();
}

void PopupUnlockLunchFoodAds::Answer(bool unlock) {
    Hide();
    if (const auto next = std::exchange(ContinueAction, {})) next(unlock);
}

}  // namespace scoop
