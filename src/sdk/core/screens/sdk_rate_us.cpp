/*
 * Runs a rating panel whose star count lives in one observable value. Awake links that value to
 * the star scripts, OnEnable resets it, and RateUs hands the current count to the listeners. One
 * of two views shows at a time, or neither after Close.
 */
#include "sdk/core/screens/sdk_rate_us.hpp"

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"

namespace scoop::sdk {

void SdkRateUs::Awake() {
    Instance = this;
    star.Subscribe(this, [this](int count) {
        for (const Ref<IntScript>& script : starScripts) script->OnChanged(count);
    });
    if (deactivateOnAwake) SetActive(false);
}

void SdkRateUs::OnEnable() {
    // Notifies even if the count is unchanged, so the stars are redrawn at each opening.
    star.SetValue(starOnEnable);
    if (showRateUsOnEnable) ShowRateUs();
}

void SdkRateUs::ShowRateUs() {
    SetActive(true);
    ShowViews(true, false);
}

void SdkRateUs::RateUs() {
    for (const Ref<SdkActionScript>& action : onRateUs) action->StartAction(star.Value());
}

void SdkRateUs::Close() {
    ShowViews(false, false);
    if (deactivateOnAwake) SetActive(false);
    if (onCloseAction) onCloseAction();
    // Fires the button's handlers as a click would, so Close must not be one of them.
    if (additionalCloseButton) additionalCloseButton->onClick();
}

void SdkRateUs::ShowViews(bool rating, bool feedback) {
    rateUs->SetActive(rating);
    feedBack->SetActive(feedback);
}

}  // namespace scoop::sdk
