/*
 * Keeps the state of a play in static fields, which outlast any scene, and resets them when the
 * engine shuts down. MarkPlayStarted and MarkPlayDone set the same two flags in opposite ways,
 * while the camera and vibration helpers do not touch that state.
 */
#include "foundation/in_game_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/world/camera.hpp"
#include "foundation/settings/game_setting.hpp"
#include "platform/device.hpp"

namespace scoop {

namespace {

void Vibrate(platform::Vibration kind) {
    if (GameSetting::getInstance().VIBRATION) platform::Device().Vibrate(kind);
}

// An engine that starts again in the same process begins like a new run.
const RegisterSystem kForgetPlay(Phase::Shutdown, [] {
    using Play = InGameManager;
    // Static fields keep their values until the process ends, so a field added to the class needs
    // its reset here too.
    Play::IS_PLAYING = Play::PLAY_DONE = Play::HAVE_NEW_RECIPE = Play::IS_FIRST_JOURNEY = Play::HAVE_LUNCH_GOAL = false;
    Play::TIME_START_PLAY = Play::TIME_START_LIVE = Play::TIME_DONE_ICE_CREAM = 0;
    Play::TIME_BEGIN_MUKBANG = Play::TIME_END_MUKBANG = 0;
    Play::FIRST_JOURNEY_MODE = 0;
});

}  // namespace

void InGameManager::MarkPlayStarted() {
    IS_PLAYING = true;
    // The mark of the play before has to go, or both flags would be set at once.
    PLAY_DONE = false;
    TIME_START_PLAY = Time::Now();
}

void InGameManager::MarkPlayDone() {
    IS_PLAYING = false;
    PLAY_DONE = true;
}

Camera* InGameManager::MainCamera() { return Camera::Main(); }

void InGameManager::ResetCameraPos() {
    if (Camera* camera = MainCamera()) camera->GetNode().SetPosition(Vec2(0));
}

void InGameManager::VibrateDevice() { Vibrate(platform::Vibration::Normal); }

void InGameManager::VibrateDevice_Pop() { Vibrate(platform::Vibration::Pop); }

}  // namespace scoop
