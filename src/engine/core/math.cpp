/*
 * Small numeric helpers for movement, 2D transforms and colour text. The functions keep no state
 * of their own: SmoothDamp carries its state in the caller's velocity, and input that has no
 * answer gives an empty optional.
 */
#include "engine/core/math.hpp"

#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <string>

namespace scoop {

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    // A zero vector stays zero instead of being divided by zero.
    return length > 0 ? vector / length : Vec2(0);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Solves a critically damped spring exactly for one step. From 0 to 10 at rest, with smoothTime 1
// and deltaTime 0.5, omega is 2, decay 0.368 and drift -10, so remaining is -7.36 and the result
// 2.64.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float gap = from - to;
    const float drift = (velocity + omega * gap) * deltaTime;
    const float remaining = (gap + drift) * decay;
    // Opposite signs mean the step passed the target, so it lands there and stops.
    if (remaining * gap < 0) {
        velocity = 0;
        return to;
    }
    velocity = (velocity - omega * drift) * decay;
    return to + remaining;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // The absolute edge vectors add up to the bounds: a 2 by 1 rectangle turned 90 degrees becomes
    // 1 by 2.
    const Vec2 size = glm::abs(x * rect.Width()) + glm::abs(y * rect.Height());
    return Rect::Around(Apply(rect.Center()), size);
}

std::optional<Affine> Affine::Inverse() const {
    // The determinant is the area's scale, so a uniform scale below about 1e-6 also counts as
    // flattened.
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes set above, and makes the old origin map back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"grey", 0x808080},   {"gray", 0x808080},    {"red", 0xff0000},
        {"green", 0x008000}, {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"orange", 0xffa500},  {"cyan", 0x00ffff},
        {"lime", 0x00ff00},  {"purple", 0x800080}, {"brown", 0xa52a2a},  {"magenta", 0xff00ff}, {"pink", 0xffc0cb}};
    // Names match exactly, in lower case only.
    for (const auto& [name, rgb] : kNames)
        if (name == text) return Hex(rgb);
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // "#f80" becomes "ff8800", then "ff8800ff", which is opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so ending early means bad
    // text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Hex(rgba >> 8, (rgba & 255) / 255.0f);
}

}  // namespace scoop
