#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/bitmap.hpp"
#include "engine/render/gl/draw_kind.hpp"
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
    // not wait for it. Last, it clears a part of a small target, as a screen read back clears the part that it reads.
    void WarmUp();

    // A GL context of the window's kind that shares nothing with the one that draws. `bind(true)` makes it current on
    // the calling thread and `bind(false)` lets go of it, each true if it could; `end` deletes it, on the thread that
    // made it.
    struct Builder {
        std::function<bool(bool)> bind;
        std::function<void()> end;
    };
    // Builds the warm-up's kinds of drawing ahead, each builder on a thread of its own, taking them in the table's
    // order, the start-up screen's own first: the GL keeps the code that it built in its shader cache, where the
    // drawing context finds it in a small part of the time. So the first frame need not build its kinds one after
    // another, and the warm-up waits for the builders rather than build a kind again. The first frame that finds them
    // all done ends them, as does the engine's end: what the GL holds for a context goes with it.
    static void BuildAhead(std::vector<Builder> builders);
    // Stops the builders after the kind that each is building, waits for them and ends them, on the thread that made
    // them; then the drawing builds what they left.
    static void EndBuilders();
    // The kinds that builders have built, and whether any is at work, or done and not yet ended.
    static std::size_t BuiltAhead();
    static bool Building();

    // The longest draw call since it was last taken, while they are timed.
    struct SlowDraw {
        double milliseconds = 0;
        DrawKind kind;
        // What the first polygon of that call came from.
        const void* source = nullptr;
    };
    // Times each draw call from now on, or no longer.
    void TimeDraws(bool timed) { m_TimingDraws = timed; }
    std::optional<SlowDraw> TakeSlowestDraw() { return std::exchange(m_Slowest, std::nullopt); }
    // The kinds of drawing drawn that the warm-up does not build, in the order first drawn. A screen read back counts
    // as a frame of it, so that each screen that a test reads is checked.
    const std::vector<DrawKind>& Unwarmed() const { return m_Unwarmed; }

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
    // Whether the warm-up's next may be built now: not while a builder is at work on it, or will be.
    bool ReadyToWarmUp();
    // One of the warm-up's kinds.
    void BuildKind(std::size_t index);
    // `readBack`: the list is a screen's that is read back, into a texture of its own.
    int DrawBatches(const DrawList& list, Vec2 targetSize, Color background, bool intoTexture, bool readBack);
    // Gives the kind of drawing that it makes.
    DrawKind Use(const DrawList::Batch& batch, Vec2 targetSize, bool intoTexture);
    static DrawKind KindOf(const DrawList::Batch& batch, bool intoTexture, bool reduced);
    // Whether the GL has met that kind already, in the warm-up or in a frame.
    bool Built(const DrawKind& kind) const;
    // Draws each kind that the GL has not met yet once, with nothing to show.
    void BuildNewKinds(std::span<const MaskLayer> masks, const DrawList& screen);
    void Note(const DrawKind& kind);

    // For each shader: without a mask, with a mask layer and with a mask picture; compiled when first needed.
    std::array<std::array<Program, 3>, kShaderCount> m_Programs;
    std::vector<Target> m_Targets;
    std::vector<std::uint32_t> m_Indices;
    std::size_t m_WarmedUp = 0;
    bool m_TimingDraws = false;
    std::optional<SlowDraw> m_Slowest;
    // Of the kinds drawn, those built outside the warm-up, those found in it and those not.
    std::vector<DrawKind> m_Built;
    std::vector<DrawKind> m_Warmed;
    std::vector<DrawKind> m_Unwarmed;
};

}  // namespace scoop
