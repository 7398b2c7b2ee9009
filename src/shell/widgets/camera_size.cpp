/*
 * Keeps the visible width constant by sizing the orthographic camera against the screen's aspect,
 * with a lower limit on the size.
 */
#include "shell/widgets/camera_size.hpp"

#include "engine/core/node.hpp"
#include "engine/world/camera.hpp"
#include "foundation/in_game_manager.hpp"

namespace scoop {
namespace {

constexpr float kReferenceAspect = 40.0f / 71;

// With a standard size of 5.69 and a limit of 5.3, an aspect of 0.5 gives about 6.41. An aspect of
// 0.75 gives about 4.27, so the limit of 5.3 applies.
float FittedSize(const Camera& camera, float standardSize, float smallestSize) {
    return std::max(standardSize * kReferenceAspect / camera.Aspect(), smallestSize);
}

}  // namespace

float CameraSizeUtils::NormalizeCameraSize(float standardSize, float minSize) {
    const Ref<Camera> camera = InGameManager::MainCamera();
    camera->orthographicSize =
        std::max(FittedSize(*camera, standardSize, CameraSizeNormalizer::kSmallestSize), minSize);
    return camera->orthographicSize / standardSize;
}

void CameraSizeNormalizer::SeeWholeHeight() {
    Camera* camera = InGameManager::MainCamera();
    auto* normalizer = camera ? camera->GetNode().Get<CameraSizeNormalizer>() : nullptr;
    if (!normalizer) return;
    // With the limit at the standard size, wide screens can no longer shrink the view below it.
    normalizer->m_SmallestSize = normalizer->m_CameraStandardSize;
    normalizer->NormalizeView();
}

void CameraSizeNormalizer::NormalizeView() {
    m_Camera->orthographicSize = FittedSize(*m_Camera, m_CameraStandardSize, m_SmallestSize);
}

}  // namespace scoop
