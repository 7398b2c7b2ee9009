#include "engine/host/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/frame_profile.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/gl/helper.hpp"
#include "engine/render/renderer.hpp"

namespace scoop {
namespace {

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
constexpr float kRoomForTitleBar = 48;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to choose, SDL falls back on a driver that shows nothing.
void ConnectToDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    std::string drivers = IsSet("DISPLAY") ? "x11" : "";
    if (IsSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty() && !IsSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

void StartWithoutDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw offscreen");
}

}  // namespace

Window::Window(Kind kind, const std::string& title, int width, int height) {
    // Before the renderer's threads are made, which take them over.
    Workers::TakeShortTurns();
    kind == Kind::Desktop ? ConnectToDisplay() : StartWithoutDisplay();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(buffer, 8);
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(m_Window, kSmallestWidth, kSmallestHeight);
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    StartHelper();
    StartBuilders();
}

// As many as the processors that the game may use besides the one that draws, up to three: more would only wait for a
// processor. Each has a hidden window of its own, of the same kind as the window, so that it draws into what the
// window's frames draw into; its thread makes its context, which takes the GL a few milliseconds.
void Window::StartBuilders() {
    constexpr std::size_t kMostBuilders = 3;
    struct Builder {
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;
    };
    const std::size_t count = std::min(Workers::Processors() - 1, kMostBuilders);
    std::vector<Device::Builder> builders;
    for (std::size_t i = 0; i < count; ++i) {
        auto builder = std::make_shared<Builder>();
        builder->window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!builder->window) break;
        builders.push_back({.bind =
                                [builder](bool current) {
                                    if (current && !builder->context) {
                                        // Made current as it is made.
                                        builder->context = SDL_GL_CreateContext(builder->window);
                                        return builder->context != nullptr;
                                    }
                                    const bool done = SDL_GL_MakeCurrent(current ? builder->window : nullptr,
                                                                         current ? builder->context : nullptr) == 0;
                                    // The thread is not SDL's: what SDL keeps for it goes with the context.
                                    if (!current) SDL_TLSCleanup();
                                    return done;
                                },
                            .end =
                                [builder] {
                                    if (builder->context) SDL_GL_DeleteContext(builder->context);
                                    SDL_DestroyWindow(builder->window);
                                }});
    }
    Device::BuildAhead(std::move(builders));
}

// Without it, the window's own context does all the work.
void Window::StartHelper() {
    m_HelperWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (m_HelperWindow) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        m_HelperContext = SDL_GL_CreateContext(m_HelperWindow);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    SDL_GL_MakeCurrent(m_Window, m_Context);
    if (!m_HelperContext) return;
    m_Helper = std::make_unique<GlHelper>([window = m_HelperWindow, context = m_HelperContext](bool current) {
        const bool done = SDL_GL_MakeCurrent(current ? window : nullptr, current ? context : nullptr) == 0;
        // The thread is a worker's, which SDL did not make: what SDL keeps for it goes with the context.
        if (!current) SDL_TLSCleanup();
        return done;
    });
    GlHelper::SetCurrent(m_Helper.get());
}

Window::~Window() {
    Device::EndBuilders();
    m_Helper.reset();
    if (m_HelperContext) SDL_GL_DeleteContext(m_HelperContext);
    if (m_HelperWindow) SDL_DestroyWindow(m_HelperWindow);
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::FitToDisplay(Vec2 size) {
    ConnectToDisplay();
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    return size * std::min({1.0f, room.w / size.x, (room.h - kRoomForTitleBar) / size.y});
}

void Window::DrawOffscreen() {
    Renderer::SetContextProvider([] {
        // Kept until the process ends: once the driver is unloaded, what it holds looks like a leak.
        [[maybe_unused]] static const Window* volatile window =
            new Window(Kind::Offscreen, "", Screen::Width(), Screen::Height());
    });
}

void Window::SetIcon(Bitmap icon) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && !icon.pixels.empty()) SDL_SetWindowIcon(m_Window, surface.get());
}

Vec2 Window::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {width, height};
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    return Vec2(x + 0.5f, height - y - 0.5f) * PixelSize() / Vec2(width, height);
}

void Window::Present() const {
    const FrameProfile::Scope swapping(FrameProfile::Part::Swap);
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace scoop
