#pragma once

#include "live/ice_cream/ice_cream_mukbang.hpp"

namespace scoop {

// The live of the cone. A cone that stays at the mouth is bitten again and again until it is gone.
class LiveConeIceCreamMukbang : public IceCreamMukbang {
public:
    LiveConeIceCreamMukbang() : IceCreamMukbang(IceCreamType::Cone) {}

    void Awake() override;

protected:
    int BaseViewerCount() const override;
    void TakeFirstScreenShot() override { TakeScreenShot(false); }
    void PrepareIceCreams() override;
    void Eat(Mouth& mouth) override;

private:
    void OnBeginSpooning(const PointerEvent&, int foodIndex) { HoldIceCream(foodIndex); }
    void OnDraggingSpoon(const PointerEvent& eventData);
    void OnEndSpooning(const PointerEvent&) { Release(); }
};

}  // namespace scoop
