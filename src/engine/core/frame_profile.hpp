#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

namespace scoop {

// Where the main thread's time went in the last frame, part by part, so that a slow frame can say why it was slow.
// `Engine::RunFrame` opens and closes each frame; the work that can take long opens a `Scope` for its part, and what
// no scope claims is the frame's update. A scope inside another takes its time off the outer one, so the parts add up
// to the frame's own time. Scopes on other threads, or outside a frame, count nothing. A scope reads the clock twice,
// which the frame does not feel.
class FrameProfile {
public:
    enum class Part {
        Update,      // Steps, routines, tweens, layout: what no other part claims.
        Screen,      // Building a screen or a scene, with the creation steps of what it builds.
        Waiting,     // For a worker, or the GL's helper, to finish what the frame needs.
        Decoding,    // Reading and decoding pictures that were not fetched ahead.
        Uploading,   // Sending pixels to the GPU.
        Room,        // Making room on the GPU for a texture, or freeing one.
        Reductions,  // Making a texture's reduced copies.
        Shaders,     // Building the GL's code for a kind of drawing.
        Drawing,     // Putting the frame together and handing it to the GL.
        Swap,        // Waiting for the GL to finish the frame, and showing it.
    };
    static constexpr std::size_t kParts = 10;
    using Milliseconds = std::array<double, kParts>;

    // Charges the time from its making to its end to a part, less what the scopes inside it charge to theirs.
    class Scope {
    public:
        explicit Scope(Part part);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_Counting;
        Part m_Outer = Part::Update;
    };

    static std::string_view NameOf(Part part);
    // Of the last frame that ended.
    static const Milliseconds& Last();
    static double LastTotal();

private:
    friend class Engine;
    static void BeginFrame();
    static void EndFrame();
};

}  // namespace scoop
