#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/bitmap.hpp"
#include "engine/render/gl/frame.hpp"

namespace scoop {

// Draws frames with OpenGL ES 3. Its objects belong to the context that is current and end with that context.
class Device {
public:
    Device();

    // Fills each mask layer in turn and then the framebuffer that is bound. Returns the number of draw calls.
    int Draw(const Frame& frame, Color background);
    // Runs `draw` on a framebuffer of its own, which no window's size or state can spoil, and reads that back.
    static Bitmap Capture(int width, int height, const std::function<void()>& draw);
    // The same for a part of it, from its bottom left corner: only that part of the screen is filled and read, and
    // its pixels are those of the whole.
    static Bitmap Capture(int width, int height, glm::ivec2 from, glm::ivec2 size, const std::function<void()>& draw);
    // The GL builds its code for making a texture's reduced copies when it first makes them for a kind of texture,
    // and its code for drawing when it first meets a kind of drawing, either of which can take longer than many
    // frames. This makes them once for a small texture of each kind, then draws each kind once, into the framebuffer
    // that is bound, or into a small mask layer of its own for what masks are cut from, but with nothing to show, a
    // few in each call until all are done, so that a screen's first reduced picture or first drawing of a kind need
    // not wait for it.
    void WarmUp();

private:
    struct Program {
        unsigned id = 0;
        int targetSize = -1;
    };
    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        Vec2 size{0};
    };

    static void Bind(Target& target, Vec2 neededSize);
    Program& ProgramFor(Shader shader, int masking);
    void WarmUpOne();
    int DrawBatches(const DrawList& list, Vec2 targetSize, Color background);
    void Use(const DrawList::Batch& batch, Vec2 targetSize);

    // For each shader: without a mask, with a mask layer and with a mask picture; compiled when first needed.
    std::array<std::array<Program, 3>, kShaderCount> m_Programs;
    std::vector<Target> m_Targets;
    std::vector<std::uint32_t> m_Indices;
    std::size_t m_WarmedUp = 0;
};

}  // namespace scoop
