/*
 * Fills price labels, starts purchases and grants what was bought. A view refreshes when it is
 * enabled and again once the kernel is ready; a click goes to the store, whose result comes back
 * through Claim.
 */
#include "sdk/core/screens/kernel_views.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "platform/store.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/kernel.hpp"

namespace scoop::sdk {
namespace {

// With an ads manager the change goes through the live object; without one the static setter is
// used, so a purchase counts either way.
void GrantNoAds() {
    if (auto* ads = Kernel::Resolve<AdsManager>())
        ads->EnableNoAds();
    else
        AdsManager::SetNoAds(true);
    Kernel::LogFirebase(EventNameEnum::remove_ads_success);
}

}  // namespace

void KernelLoadedView::Start() {
    After(Until(Kernel::IsReady), [this] { OnKernelLoaded(); });
}

void BaseInAppView::Start() {
    // The base call schedules OnKernelLoaded; an override that leaves it out loses the second
    // refresh.
    KernelLoadedView::Start();
    buyButton->onClick.Add(this, &BaseInAppView::OnBuyClick);
}

void BaseInAppView::UpdateView() {
    // An item without a known price shows an empty label until a later UpdateView finds one.
    const std::string price = platform::Store().Price(ProductId()).value_or("");
    for (const Ref<Text>& label : {textPrice, textPrice2})
        if (label) label->SetText(price);
}

void BaseInAppView::OnBuyClick() {
    platform::Store().Purchase(ProductId(),
                               Guard([this](const platform::PurchaseResult& result) { Claim(result.success); }));
}

void InAppShopItemView::Claim(bool success) {
    if (!success) return;
    if (key == 0) GrantNoAds();
    if (std::ranges::count(noAdsKeys, key) > 0) GrantNoAds();
    Log::Info("buy success{}", key);
}

}  // namespace scoop::sdk
