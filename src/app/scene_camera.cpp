/*
 * Builds one node with a camera and its normalizer. The normalizer needs its camera before
 * NormalizeView, which runs while the node is being built.
 */
#include "app/scene_camera.hpp"

#include "engine/core/node.hpp"
#include "engine/world/camera.hpp"
#include "shell/widgets/camera_size.hpp"

namespace scoop {

void CreateSceneCamera() {
    Node::Build(nullptr, "Main Camera", [](Node& node) {
        auto& camera = node.Add<Camera>();
        auto& normalizer = node.Add<CameraSizeNormalizer>();
        normalizer.m_Camera = camera;
        normalizer.NormalizeView();
    });
}

}  // namespace scoop
