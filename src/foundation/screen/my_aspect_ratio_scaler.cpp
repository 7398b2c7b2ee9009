/*
 * Passes the picture's width over its height to the fitter, and without an image or a picture
 * leaves the node as it was, adding no fitter.
 */
#include "foundation/screen/my_aspect_ratio_scaler.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/layout.hpp"

namespace scoop {

void MyAspectRatioScaler::UpdateAspectRatioScaler() {
    const Image* image = GetNode().Get<Image>();
    if (!image || !image->picture) return;
    auto& fitter = GetNode().GetOrAdd<AspectRatioFitter>();
    fitter.mode = AspectRatioFitter::Mode::EnvelopeParent;
    fitter.aspectRatio = image->picture.Size().x / image->picture.Size().y;
}

}  // namespace scoop
