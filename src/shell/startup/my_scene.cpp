/*
 * Writes two log lines with the active scene's name, and does nothing else.
 */
#include "shell/startup/my_scene.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"

namespace scoop {

void MyScene::TrackView() const {
    Log::Info("MyScene: TrackView {}", Scenes::ActiveName());
    Log::Info("MyScene: TrackView {} Done", Scenes::ActiveName());
}

}  // namespace scoop
