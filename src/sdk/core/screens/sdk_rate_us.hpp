#pragma once

#include <vector>

#include "sdk/core/screens/reactive_scripts.hpp"

namespace scoop::sdk {

// The SDK's rating panel: a view with stars, and one for feedback.
class SdkRateUs : public Component {
public:
    static inline Ref<SdkRateUs> Instance;

    ReactiveInt star;
    int starOnEnable = 0;
    // Told every new count of stars.
    std::vector<Ref<IntScript>> starScripts;
    // Told the count that the player confirms.
    std::vector<Ref<SdkActionScript>> onRateUs;
    Ref<Node> rateUs;
    Ref<Node> feedBack;
    Action onCloseAction;
    bool showRateUsOnEnable = false;
    bool deactivateOnAwake = true;
    // Its handlers run on closing.
    Ref<Button> additionalCloseButton;

    void Awake() override;
    void OnEnable() override;

    void ShowRateUs();
    void ChooseStar(int nStar) { star.SetValue(nStar); }
    void RateUs();
    void ShowFeedbackForm() { ShowViews(false, true); }
    void Close();

private:
    void ShowViews(bool rating, bool feedback);
};

}  // namespace scoop::sdk
