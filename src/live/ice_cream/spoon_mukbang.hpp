#pragma once

#include "live/ice_cream/ice_cream_mukbang.hpp"

namespace scoop {

// A live whose ice cream is eaten by the spoonful. The empty spoon fills again as it passes over a cup.
class SpoonMukbang : public IceCreamMukbang {
public:
    Ref<Node> m_Spoon, m_RectToEat;
    // The syrup lies on the cream, as its child.
    Ref<Image> m_IceCreamBite, m_SiroBite;

    void Awake() override;

protected:
    using IceCreamMukbang::IceCreamMukbang;

    void ResetData() override;
    void Eat(Mouth& mouth) override;
    // Empty for an unknown flavour.
    virtual Picture SpoonfulOf(int creamIndex) const = 0;

private:
    bool CanKeepSpooningIceCream() const { return m_IsSpooning && !m_IsPremiumFood && !m_HaveFood; }
    void OnBeginSpooning(const PointerEvent& eventData, int iceCreamIndex, int iceCreamBite, int siroBite,
                         bool interruptFromOther);
    void OnDraggingSpoon(const PointerEvent& eventData);
    void OnEndSpooning(const PointerEvent& eventData);
};

// The live of the basic cup.
class LiveIceCreamMukbang : public SpoonMukbang {
public:
    LiveIceCreamMukbang() : SpoonMukbang(IceCreamType::Basic) {}

protected:
    Picture SpoonfulOf(int creamIndex) const override;
};

// The live of the rolled ice cream.
class LiveRollIceCreamMukbang : public SpoonMukbang {
public:
    LiveRollIceCreamMukbang() : SpoonMukbang(IceCreamType::Roll) {}

protected:
    Picture SpoonfulOf(int creamIndex) const override;
};

}  // namespace scoop
