#include "shell/widgets/camera_size.hpp"

#include "engine/world/camera.hpp"
#include "foundation/in_game_manager.hpp"

namespace scoop {
namespace {

constexpr float kReferenceAspect = 40.0f / 71;
constexpr float kSmallestSize = 5.3f;

float FittedSize(const Camera& camera, float standardSize) {
    return std::max(standardSize * kReferenceAspect / camera.Aspect(), kSmallestSize);
}

}  // namespace

float CameraSizeUtils::NormalizeCameraSize(float standardSize, float minSize) {
    const Ref<Camera> camera = InGameManager::MainCamera();
    camera->orthographicSize = std::max(FittedSize(*camera, standardSize), minSize);
    return camera->orthographicSize / standardSize;
}

void CameraSizeNormalizer::NormalizeView() { m_Camera->orthographicSize = FittedSize(*m_Camera, m_CameraStandardSize); }

}  // namespace scoop
