#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"

struct SDL_Window;

namespace scoop {

class GlHelper;

// A window with a current OpenGL ES 3 context, a helper context that shares its textures where the GL has one, and
// contexts that build ahead for its first frames.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    // Throws one line for the player if there is no display or no such context.
    Window(Kind kind, const std::string& title, int width, int height);
    Window(const Window&) = delete;
    ~Window();

    // The given size, or a smaller one of the same proportions if the display has no room for it.
    static Vec2 FitToDisplay(Vec2 size);
    // From now on the renderer, when it first draws, gets a context that needs no display.
    static void DrawOffscreen();

    void SetIcon(Bitmap icon) const;
    Vec2 PixelSize() const;
    // From the window system's coordinates to screen pixels, y upward.
    Vec2 ToScreen(int x, int y) const;
    void Present() const;

private:
    void StartHelper();
    // Contexts that build the GL's code for the kinds of drawing ahead of the frames, while the splash runs.
    void StartBuilders();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    // The helper context's own surface, never shown.
    SDL_Window* m_HelperWindow = nullptr;
    void* m_HelperContext = nullptr;
    std::unique_ptr<GlHelper> m_Helper;
};

}  // namespace scoop
