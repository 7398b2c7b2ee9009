#pragma once

#include <optional>
#include <string>

#include "engine/host/sound_device.hpp"
#include "engine/host/window.hpp"

union SDL_Event;
struct SDL_WindowEvent;

namespace scoop {

// Runs the engine in a window, on the system's clock, with the mouse or a finger as the pointer. Losing focus,
// minimising and closing (or SIGINT or SIGTERM) become the focus, pause and quit callbacks.
class DesktopHost {
public:
    // Opens the window and starts the engine, with the assets that lie beside the program's folder. Without a size the
    // window is 540 by 960, or as much of that as the display holds.
    DesktopHost(const std::string& title, std::optional<Vec2> size);
    // Stops the engine, if Run has not.
    ~DesktopHost();

    void SetIcon(Bitmap icon) const { m_Window.SetIcon(std::move(icon)); }

    // At most 60 frames a second and none while minimised, until the player quits; then stops the engine.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);

    Window m_Window;
    SoundDevice m_Sound;
};

}  // namespace scoop
