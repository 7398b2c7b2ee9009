#pragma once

#include "engine/core/math.hpp"

namespace scoop {

// The interface is laid out for this screen.
inline constexpr Vec2 kDesignSize{640, 1136};

// The drawing surface, in pixels from its bottom left corner.
class Screen {
public:
    static Vec2 Size();
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static Rect Bounds() { return {Vec2(0), Size()}; }
    // For the host. Every running component hears OnScreenResize.
    static void Resize(int width, int height);
};

}  // namespace scoop
