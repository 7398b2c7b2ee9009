#pragma once

#include "sdk/core/screens/kernel_views.hpp"

namespace scoop {

// A store product that removes advertisements. It hides itself once it is owned, and tells the player how a purchase
// has ended. Without a price from the store it shows the catalogue's.
class AdRemovalProduct : public sdk::BaseInAppView {
public:
    std::function<void(bool success)> m_OnBuyRemoveAdsResult;

    void UpdateUI() { SetActive(!IsOwned()); }
    void OnClickBuy() { OnBuyClick(); }

    void OnEnable() override;
    void UpdateView() override;
    void OnBuyClick() override;
    void Claim(bool onSuccess) override;

private:
    // Its name in the build's product catalogue.
    virtual std::string ProductKey() const = 0;
    virtual bool IsOwned() const = 0;
    virtual void Grant() = 0;
    std::string ProductId() const override;
};

// Removes all but the rewarded videos.
class RemoveAdsOffer : public AdRemovalProduct {
public:
    static RemoveAdsOffer& Build(Node& parent, float width);

private:
    std::string ProductKey() const override { return "remove_ads"; }
    bool IsOwned() const override;
    void Grant() override;
};

// Removes those too: their rewards come at once.
class SkipRewardedVideoAdsOffer : public AdRemovalProduct {
public:
    static SkipRewardedVideoAdsOffer& Build(Node& parent, float width);

private:
    std::string ProductKey() const override { return "skip_rewarded_video_ads"; }
    bool IsOwned() const override;
    void Grant() override;
};

}  // namespace scoop
