#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Image;
class Star;
class Text;

// The card on the making screen: the requested ice cream, and the stars and gold earned toward it so far.
class RecommendIceCreamObject : public Component {
public:
    Ref<Node> m_IceCreamRecommendContainer;
    // The frame that the ice cream is kept inside.
    Ref<Node> canvas;
    Ref<Text> m_RewardGold;
    Ref<Star> m_StarAcquired;
    Ref<Image> m_Avatar;

    void SetRecommend();
    void UpdateStar();
    // Moves it up or down into the frame; if it sticks out at both ends, its top is kept in.
    void FixIceCreamPosition(Node& iceCream) const;

private:
    void ShowEarned(int stars);
};

}  // namespace scoop
