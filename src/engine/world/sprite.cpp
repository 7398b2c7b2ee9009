/*
 * Draws a picture scaled by the context's art scale, flipped about its origin and, if asked,
 * clipped by a mask.
 */
#include "engine/world/sprite.hpp"

#include "engine/core/node.hpp"
#include "engine/render/draw_context.hpp"

namespace scoop {

void Sprite::Draw(DrawContext& context) {
    const bool masked = mask && mask->IsActiveAndEnabled();
    // With its mask switched off, an inside sprite vanishes and an outside one is drawn whole.
    if (!picture || (mask && !masked && !outsideMask)) return;

    const Vec2 unit(context.ArtScale());
    if (masked) {
        const std::optional<Affine> toLocal = GetNode().WorldTransform().Inverse();
        if (!toLocal) return;
        const Rect shape = mask->picture ? Affine::From(Vec2(0), 0, unit).Apply(mask->picture.Bounds())
                                         : Rect::Around(Vec2(0), Vec2(1));
        // The shape lies in the mask node's space, so it is carried through the world into this
        // sprite's space.
        context.PushMask(mask->picture, shape, *toLocal * mask->GetNode().WorldTransform(), outsideMask);
    }
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    context.DrawPicture(picture, picture.Bounds(), color, Affine::From(Vec2(0), 0, unit * flip));
    if (masked) context.PopMask();
}

}  // namespace scoop
