/*
 * Runs the engine in a desktop window. The constructor opens the window and starts the engine; Run
 * then paces the frames, passes SDL's events on to input, screen and engine, and stops the engine
 * when a quit is requested. Drawing happens inside the engine's frame through a registered system,
 * which reaches the window by a file-level pointer. While the window is minimised no frames run,
 * but real time still passes.
 */
#include "engine/host/desktop_host.hpp"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/letter_keys.hpp"
#include "engine/render/renderer.hpp"

namespace scoop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vec2 kDefaultSize{540, 960};
constexpr int kMinimisedPollMs = 200;

// Null outside the life of a started host; the draw system then does nothing.
const Window* g_Shown = nullptr;

const RegisterSystem kDraw(Phase::Draw, [] {
    if (!g_Shown) return;
    Renderer::DrawFrame();
    g_Shown->Present();
});

Window OpenWindow(const std::string& title, std::optional<Vec2> wanted) {
    // A requested size is taken as it is; only the default is fitted to the display.
    const Vec2 size = wanted ? *wanted : Window::FitToDisplay(kDefaultSize);
    return {Window::Kind::Desktop, title, RoundToInt(size.x), RoundToInt(size.y)};
}

std::filesystem::path AssetFolder() {
    // For a program at game/bin/program this is game/assets. The path comes from the running
    // program, so the working directory does not matter.
    auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("the assets are not in " + folder.string());
    return folder;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    if (event.type == SDL_KEYUP) {
        if (key) Input::FeedKeyUp(*key);
        return;
    }
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL hands over a copy of the clipboard that the caller must free with SDL_free. V has no
        // Key of its own, so nothing more is fed for this press.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::FeedText(pasted.get());
    }
    // A held Enter must not submit again and again, and a held back key is one press.
    if (key && !(event.repeat && (key == Key::Back || key == Key::Enter))) Input::FeedKey(*key);
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, std::optional<Vec2> size) : m_Window(OpenWindow(title, size)) {
    const Vec2 pixels = m_Window.PixelSize();
    Renderer::SetContextProvider([] {});
    // The size comes from the opened window, in pixels, which can differ from the size that was
    // asked for.
    Engine::Start({AssetFolder(), RoundToInt(pixels.x), RoundToInt(pixels.y), std::random_device()()});
    g_Shown = &m_Window;
}

DesktopHost::~DesktopHost() {
    // Run stops the engine itself when it ends normally. This covers a host that never ran or
    // whose Run was left by an exception.
    if (Engine::IsRunning()) Engine::Stop();
    g_Shown = nullptr;
    // The window is a member and so is destroyed only after this body: the renderer lets go of its
    // resources while the window still exists.
    Renderer::Release();
}

void DesktopHost::Run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!Engine::IsQuitRequested()) {
        // With a null event SDL leaves what arrived in the queue for the loop below. The timeout
        // keeps real time moving when nothing arrives.
        if (Engine::IsPaused()) SDL_WaitEventTimeout(nullptr, kMinimisedPollMs);
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
        // Counts from the previous due time, so that waking late does not add up. At 60 frames a
        // second, a frame due at 100 ms that starts at 102 makes the next due at about 116.7. If
        // it starts at 150, the next is due at 150 and the missed frames are dropped.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / Engine::TargetFrameRate()), now);

        // The resume callbacks must find the time in the background already passed.
        const bool wasPaused = Engine::IsPaused();
        if (wasPaused) Time::SkipReal(seconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // The round that resumes runs no frame, because its seconds have already gone to SkipReal
        // and would count twice.
        if (!wasPaused && !Engine::IsPaused()) Engine::RunFrame(seconds);
    }
    Engine::Stop();
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::RequestQuit(); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_KEYDOWN:
            LetterKeys::Feed(event.key.keysym.sym, true);
            FeedKey(event.key);
            break;
        case SDL_KEYUP:
            LetterKeys::Feed(event.key.keysym.sym, false);
            FeedKey(event.key);
            break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        // Both wheel axes become one value, so a sideways wheel scrolls too.
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_MOUSEMOTION: Input::FeedPointerMove(m_Window.ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position goes first, so that the press or release happens where the event says,
            // even if no motion event came before it.
            Input::FeedPointerMove(m_Window.ToScreen(event.button.x, event.button.y));
            Input::FeedPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        default: break;
    }
}

void DesktopHost::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Read from the window, because the event gives its size in window units, which on a
            // dense display are not pixels.
            Screen::Resize(RoundToInt(m_Window.PixelSize().x), RoundToInt(m_Window.PixelSize().y));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be let go over another window, whose release would not be heard here,
            // so a held press ends now.
            Input::FeedPointerButton(false);
            Engine::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
        default: break;
    }
}

void DesktopHost::SetMinimised(bool minimised) {
    // One change can arrive as several events, such as minimised and hidden; only the first has an
    // effect.
    if (minimised == Engine::IsPaused()) return;
    Audio::SetPaused(minimised);
    Engine::SetPaused(minimised);
}

}  // namespace scoop
