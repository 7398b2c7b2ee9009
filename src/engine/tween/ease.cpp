/*
 * Bends even progress into eased progress. Evaluate settles the two ends, Step and Linear by
 * itself, and derives the other curves from the ease-in form of their family, which EaseIn
 * computes.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace scoop {
namespace {

// Four parabolas that meet at height 1, where the ball touches. The later ones turn back at 0.75,
// 0.9375 and 0.984375.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float floor) {
        return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + floor;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        // Dips below 0 at first, so results may leave the range from 0 to 1.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
    if (progress >= 1) return 1;
    if (progress <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return progress;

    // The curves are declared in threes: in, out, and in-out.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    // Taking off the form leads back to the family's In curve, so the order of the enum must hold.
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto in = [&](float t) { return EaseIn(static_cast<Ease>(static_cast<int>(ease) - form), t, overshoot); };
    if (form == 0) return in(progress);
    if (form == 1) return 1 - in(1 - progress);
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

}  // namespace scoop
