/*
 * Aims the sprite at the target and fits its length to the distance, again at each fixed step.
 */
#include "foundation/components/rotate_to_target.hpp"

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/world/sprite.hpp"
#include "foundation/utils/geometry_utils.hpp"

namespace scoop {

namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

void RotateToTarget::FixedUpdate() {
    const Picture& picture = GetNode().Require<Sprite>().picture;
    if (!m_Target || !picture) return;
    const Vec2 way = m_Target->Position() - GetNode().Position();
    GetNode().SetRotation(MyUtils::LookToTarget2D(way, 1.0f));
    Log::Info("Size: {} y:{}", picture.Size().x, picture.Size().y);
    // A picture 150 wide covers 1.5 units, so a distance of 3 needs a scale of 2.
    GetNode().SetScale({Length(way) * kPixelsPerUnit / picture.Size().x, 1});
}

}  // namespace scoop
