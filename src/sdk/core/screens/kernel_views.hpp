#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {
class Button;
class Text;
}  // namespace scoop

namespace scoop::sdk {

// A view that needs the kernel. OnKernelLoaded runs on its first frame, or in the first one in which the kernel is
// ready.
class KernelLoadedView : public Component {
public:
    void Start() override;

protected:
    virtual void OnKernelLoaded() {}
};

// Shows one store item's price and sells it.
class BaseInAppView : public KernelLoadedView {
public:
    int key = 0;
    // Either may be absent.
    Ref<Text> textPrice;
    Ref<Text> textPrice2;
    Ref<Button> buyButton;

    void Start() override;
    void OnEnable() override { UpdateView(); }
    virtual void UpdateView();
    virtual void OnBuyClick();
    virtual void Claim(bool success) = 0;

protected:
    // The name by which the store knows the item.
    virtual std::string ProductId() const { return std::to_string(key); }
    void OnKernelLoaded() override { UpdateView(); }
};

// Grants no-ads for the key 0 and for the further keys listed.
class InAppShopItemView : public BaseInAppView {
public:
    static inline std::vector<int> noAdsKeys;

    void Claim(bool success) override;
};

}  // namespace scoop::sdk
