/*
 * Holds the screen's size, kept to at least 1 each way by Resize, which tells the components only
 * of a real change.
 */
#include "engine/core/screen.hpp"

#include "engine/core/stage.hpp"

namespace scoop {
namespace {

Vec2 screenSize{540, 960};

}  // namespace

Vec2 Screen::Size() { return screenSize; }

void Screen::Resize(int width, int height) {
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    if (std::exchange(screenSize, size) != size) Stage::Broadcast("OnScreenResize", &Component::OnScreenResize);
}

}  // namespace scoop
