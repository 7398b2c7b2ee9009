#include "engine/render/gl/device.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <glm/common.hpp>
#include <mutex>
#include <optional>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/engine.hpp"
#include "engine/core/frame_profile.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/gl/texture.hpp"

namespace scoop {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aEffect;
layout(location = 3) in vec2 aMaskPosition;
layout(location = 4) in vec4 aColor;
uniform vec2 targetSize;
out vec2 uv, effect, maskPosition;
flat out vec4 color;
void main() {
    uv = aUv;
    effect = aEffect;
    maskPosition = aMaskPosition;
    color = aColor;
    gl_Position = vec4(aPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps a picture on the larger of two copies for longer, which is sharper. An outline leaves out what
// would show through its letter when both are faded. A vertex whose texture coordinate or mask position lies below
// `none` has a plain colour, or no mask.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture, mask;
in vec2 uv, effect, maskPosition;
flat in vec4 color;
out vec4 result;
const float none = {:.1f};
float glyph(float field) {{
    float depth = (field - 0.5) * effect.x + 0.5;
    float letter = clamp(depth, 0.0, 1.0);
    float outline = clamp(depth + effect.y, 0.0, 1.0) * (1.0 - letter) / (1.001 - color.a * letter);
    return effect.y > 0.0 ? outline : letter;
}}
void main() {{
    vec4 texel = texture(picture, uv, -0.75);
    result = (uv.x < none ? color : {}){};
}})";

constexpr std::array<const char*, kShaderCount> kShading = {
    "color",
    "texel * color",
    "vec4(vec3(dot((texel * color).rgb, vec3(0.3, 0.59, 0.11))), texel.a * color.a)",
    "mix(texel * color, vec4(texel.a * color.a), effect.y * smoothstep(0.0, 0.5, 1.0 - abs(effect.x)))",
    "glyph(texel.r) * color",
};
// By a mask layer's pixel, or by the alpha of a picture's texture.
constexpr std::array<const char*, 3> kMasking = {
    "",
    " * (maskPosition.x < none ? 1.0 : texelFetch(mask, ivec2(max(maskPosition, 0.0)), 0).a)",
    " * (maskPosition.x < none ? 1.0 : texture(mask, maskPosition).a)",
};

// The kinds of texture for which the GL builds its own code to reduce them: of either format, and with sides that are
// powers of two or not.
struct WarmUpTexture {
    int width;
    int height;
    GLenum format;
};
constexpr std::array<WarmUpTexture, 8> kWarmUps = {{{8, 8, GL_RGBA},
                                                    {8, 12, GL_RGBA},
                                                    {12, 8, GL_RGBA},
                                                    {12, 12, GL_RGBA},
                                                    {8, 8, GL_RED},
                                                    {8, 12, GL_RED},
                                                    {12, 8, GL_RED},
                                                    {12, 12, GL_RED}}};

constexpr TextureKind kTall{};
constexpr TextureKind kTallReduced{.reduced = true};
constexpr TextureKind kSquare{.highByTwos = true};
constexpr TextureKind kSquareReduced{.highByTwos = true, .reduced = true};
constexpr TextureKind kOdd{.wideByTwos = false};
constexpr TextureKind kOddReduced{.wideByTwos = false, .reduced = true};
constexpr TextureKind kOddRepeating{.wideByTwos = false, .repeats = true};
constexpr TextureKind kWide{.wideByTwos = false, .highByTwos = true};
constexpr TextureKind kWideReduced{.wideByTwos = false, .highByTwos = true, .reduced = true};
constexpr TextureKind kSquareRepeating{.highByTwos = true, .repeats = true};
constexpr TextureKind kGlyphs{.grey = true, .highByTwos = true};
// As a mask layer is sampled.
constexpr TextureKind kMaskLayer = kSquare;

// The kinds of drawing that the screens make. A mask layer's sides are powers of two. A picture can be its own mask,
// which it then samples as it samples itself. The start-up screen's own come first, as the builders take them in this
// order.
constexpr std::array<DrawKind, 68> kWarmUpDrawings = {{
    {.shader = Shader::Flat, .blend = Blend::Replace},
    {.picture = kTall},
    {.shader = Shader::Glyph, .picture = kGlyphs},
    {.blend = Blend::Replace, .picture = kOdd},
    {.picture = kOdd},
    {.picture = kOddRepeating},
    {.shader = Shader::Flat},
    {.shader = Shader::Flat, .blend = Blend::Erase},
    {.picture = kTallReduced},
    {.picture = kSquare},
    {.picture = kSquareReduced},
    {.picture = kOddReduced},
    {.picture = kTall, .masking = 1, .mask = kMaskLayer},
    {.picture = kTallReduced, .masking = 1, .mask = kMaskLayer},
    {.picture = kOdd, .masking = 1, .mask = kMaskLayer},
    {.picture = kOddReduced, .masking = 1, .mask = kMaskLayer},
    {.picture = kTall, .masking = 2, .mask = kTall},
    {.picture = kTallReduced, .masking = 2, .mask = kTall},
    {.picture = kTall, .masking = 2, .mask = kOdd},
    {.picture = kTallReduced, .masking = 2, .mask = kOdd},
    {.picture = kOdd, .masking = 2, .mask = kOdd},
    {.picture = kOddReduced, .masking = 2, .mask = kOdd},
    {.picture = kOdd, .masking = 2, .mask = kTall},
    {.picture = kOddReduced, .masking = 2, .mask = kTall},
    {.blend = Blend::Replace, .picture = kTall},
    {.blend = Blend::Replace, .picture = kOddReduced},
    {.blend = Blend::Replace, .picture = kOddRepeating},
    {.shader = Shader::Grey, .picture = kTall},
    {.shader = Shader::Grey, .picture = kTallReduced},
    {.shader = Shader::Shine, .picture = kTall},
    {.picture = kTallReduced, .masking = 2, .mask = kTallReduced},
    {.picture = kOddReduced, .masking = 2, .mask = kOddReduced},
    {.shader = Shader::Flat, .intoTexture = true},
    {.picture = kTall, .intoTexture = true},
    {.picture = kTallReduced, .intoTexture = true},
    {.picture = kSquare, .intoTexture = true},
    {.picture = kSquareReduced, .intoTexture = true},
    {.picture = kOdd, .intoTexture = true},
    {.picture = kOddReduced, .intoTexture = true},
    {.shader = Shader::Flat, .blend = Blend::Erase, .intoTexture = true},
    {.blend = Blend::Erase, .picture = kTall, .intoTexture = true},
    {.blend = Blend::Erase, .picture = kOdd, .intoTexture = true},
    {.picture = kTall, .masking = 1, .mask = kMaskLayer, .intoTexture = true},
    {.picture = kTallReduced, .masking = 1, .mask = kMaskLayer, .intoTexture = true},
    {.picture = kOdd, .masking = 1, .mask = kMaskLayer, .intoTexture = true},
    {.picture = kWide},
    {.picture = kWideReduced},
    {.picture = kSquareRepeating},
    {.blend = Blend::Replace, .picture = kSquare},
    {.blend = Blend::Replace, .picture = kSquareRepeating},
    {.shader = Shader::Grey, .picture = kSquare},
    {.shader = Shader::Grey, .picture = kSquareReduced},
    {.shader = Shader::Grey, .picture = kOddReduced},
    {.shader = Shader::Shine, .picture = kTallReduced},
    {.picture = kSquare, .masking = 2, .mask = kTall},
    {.picture = kSquareReduced, .masking = 2, .mask = kTall},
    {.picture = kWide, .masking = 2, .mask = kTall},
    {.picture = kWideReduced, .masking = 2, .mask = kTall},
    {.picture = kWide, .masking = 2, .mask = kWide},
    {.picture = kSquareReduced, .masking = 1, .mask = kMaskLayer},
    {.picture = kWide, .intoTexture = true},
    {.picture = kWideReduced, .intoTexture = true},
    {.blend = Blend::Erase, .picture = kTallReduced, .intoTexture = true},
    {.shader = Shader::Flat, .masking = 1, .mask = kMaskLayer, .intoTexture = true},
    {.picture = kSquareReduced, .masking = 1, .mask = kMaskLayer, .intoTexture = true},
    // What a photo of the screen draws, into a texture of its own.
    {.blend = Blend::Replace, .picture = kTall, .intoTexture = true},
    {.blend = Blend::Replace, .picture = kOdd, .intoTexture = true},
    {.shader = Shader::Glyph, .picture = kGlyphs, .intoTexture = true},
}};

TextureKind TextureKindOf(const Texture& texture, bool reduced) {
    const auto byTwos = [](int side) { return (side & (side - 1)) == 0; };
    return {.grey = texture.IsGrey(),
            .wideByTwos = byTwos(texture.Width()),
            .highByTwos = byTwos(texture.Height()),
            .reduced = reduced,
            .repeats = texture.Repeats()};
}

// A small texture of that kind, bound to the texture unit that is active, as drawing binds one.
GLuint MakeWarmUpTexture(const TextureKind& kind) {
    constexpr int kByTwos = 8;
    constexpr int kOther = 12;
    const int width = kind.wideByTwos ? kByTwos : kOther;
    const int height = kind.highByTwos ? kByTwos : kOther;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, kind.grey ? GL_R8 : GL_RGBA8, width, height, 0, kind.grey ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    if (kind.reduced) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kind.reduced ? 2 : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kind.reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, kind.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

// A small texture such as a mask layer is drawn into, bound in the same way.
GLuint MakeWarmUpTarget(const TextureKind& kind) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kind.wideByTwos ? 8 : 12, kind.highByTwos ? 8 : 12, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    return texture;
}

// Targets grow in steps, so that a mask that is scaling up does not need a new one in every frame. The steps are powers
// of two, so that the GL draws through a mask layer of any size with the same code.
constexpr float kTargetStep = 256;

// The part of the screen that a capture reads, while it draws; none has a size of 0.
struct CapturedPart {
    glm::ivec2 from{0};
    glm::ivec2 size{0};
} captured;

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(Shader shader, int masking) {
    const FrameProfile::Scope building(FrameProfile::Part::Shaders);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER,
           fmt::format(kFragmentShader, kNoneBelow, kShading[static_cast<int>(shader)], kMasking[masking]).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("cannot build a shader: {}", log.data()));
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

// Of the textures that a frame draws, those not loaded all start fetching their pixels at once rather than each in
// turn; then, once `meanwhile` has run, all are sent, and their reduced copies made, before the first drawing, which
// the GL would otherwise have to finish first.
void LoadAll(std::span<const MaskLayer> masks, const DrawList& screen, const std::function<void()>& meanwhile) {
    const auto each = [&](const auto& action) {
        for (const MaskLayer& mask : masks)
            if (mask.usedSize != Vec2(0)) action(mask.list);
        action(screen);
    };
    each([](const DrawList& list) {
        for (const auto& batch : list.Batches()) {
            if (batch.material.texture) batch.material.texture->Prepare(true);
            if (batch.material.maskPicture) batch.material.maskPicture->Prepare(true);
        }
    });
    meanwhile();
    each([](const DrawList& list) {
        for (const auto& batch : list.Batches()) {
            if (batch.material.texture) batch.material.texture->Bind(batch.reduced);
            if (batch.material.maskPicture) batch.material.maskPicture->Bind(false);
        }
    });
}

// Into the framebuffer that is bound, or a small mask layer of its own, a triangle with no area: nothing shows, but the
// GL has its code ready.
void DrawToWarmUp(const DrawKind& kind, GLuint program) {
    GLint screen = 0;
    GLuint layer = 0;
    GLuint layerTexture = 0;
    if (kind.intoTexture) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
        glGenFramebuffers(1, &layer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer);
        layerTexture = MakeWarmUpTarget(kMaskLayer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture, 0);
    }
    std::array<GLuint, 2> textures{};
    if (kind.masking != 0) {
        glActiveTexture(GL_TEXTURE1);
        textures[1] = kind.masking == 1 ? MakeWarmUpTarget(*kind.mask) : MakeWarmUpTexture(*kind.mask);
        glActiveTexture(GL_TEXTURE0);
    }
    if (kind.picture) textures[0] = MakeWarmUpTexture(*kind.picture);
    glUseProgram(program);
    (kind.blend == Blend::Replace ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(kind.blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::array<Vertex, 3> corners{};
    constexpr std::array<std::uint32_t, 3> kIndices{0, 1, 2};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kIndices, kIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, kIndices.size(), GL_UNSIGNED_INT, BufferOffset(0));
    glDeleteTextures(textures.size(), textures.data());
    if (kind.intoTexture) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glDeleteFramebuffers(1, &layer);
        glDeleteTextures(1, &layerTexture);
    }
}

// A screen read back clears only its part of the texture that it is drawn into, which the GL does by drawing, with code
// of its own that it builds the first time: so a part of a small one is cleared in the same way.
void ClearPartToWarmUp() {
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    GLuint layer = 0;
    glGenFramebuffers(1, &layer);
    glBindFramebuffer(GL_FRAMEBUFFER, layer);
    const GLuint texture = MakeWarmUpTarget(kMaskLayer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, 4, 4);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDeleteFramebuffers(1, &layer);
    glDeleteTextures(1, &texture);
}

// Each of the warm-up's kinds is free, being built, or built: by a builder, or by the drawing, which takes what no
// builder has taken.
enum class Claim : std::uint8_t { Free, Building, Built };

struct Builders {
    // Builders still at work when the process ends without stopping the engine are stopped and waited for; their
    // contexts go with the process.
    ~Builders() {
        std::unique_lock lock(mutex);
        stopping = true;
        progress.wait(lock, [this] { return working == 0; });
    }

    // The first free kind, now being built; none once all are taken, or while the builders are being stopped.
    std::optional<std::size_t> Take() {
        const std::lock_guard lock(mutex);
        const auto free = std::ranges::find(claims, Claim::Free);
        if (stopping || free == claims.end()) return std::nullopt;
        *free = Claim::Building;
        return free - claims.begin();
    }

    void Finish(std::size_t kind, bool ahead) {
        {
            const std::lock_guard lock(mutex);
            claims[kind] = Claim::Built;
            if (ahead) ++builtAhead;
        }
        progress.notify_all();
    }

    void GiveBack(std::size_t kind) {
        {
            const std::lock_guard lock(mutex);
            claims[kind] = Claim::Free;
        }
        progress.notify_all();
    }

    std::mutex mutex;
    std::condition_variable progress;
    std::array<Claim, kWarmUpDrawings.size()> claims{};
    std::vector<std::function<void()>> ends;
    std::size_t working = 0;
    std::size_t builtAhead = 0;
    bool stopping = false;
    std::atomic<bool> firstFrameDrawn = false;
};

Builders& TheBuilders() {
    static Builders builders;
    return builders;
}

// With the engine: their threads run in the GL's libraries, whose objects go as the process ends, before those of this
// file would wait for them.
const RegisterSystem kEndBuilders(Phase::Shutdown, [] { Device::EndBuilders(); });

std::optional<std::size_t> WarmUpIndexOf(const DrawKind& kind) {
    const auto found = std::ranges::find(kWarmUpDrawings, kind);
    if (found == kWarmUpDrawings.end()) return std::nullopt;
    return found - kWarmUpDrawings.begin();
}

}  // namespace

void Device::BuildAhead(std::vector<Builder> builders) {
    Builders& all = TheBuilders();
    const std::lock_guard lock(all.mutex);
    for (Builder& builder : builders) {
        all.ends.push_back(std::move(builder.end));
        ++all.working;
        // Once its count is down, a thread touches nothing of the game's: nobody need wait for its end, which a
        // process that ends at once does not.
        std::thread([bind = std::move(builder.bind)] {
            if (bind(true)) {
                Device device;
                // The first frame waits for them, so until it is drawn they run as the frame's threads do; then they
                // give way to the frames, as the workers do.
                bool givenWay = false;
                while (const auto kind = TheBuilders().Take()) {
                    if (!givenWay && TheBuilders().firstFrameDrawn) {
                        Workers::GiveWay();
                        givenWay = true;
                    }
                    try {
                        device.BuildKind(*kind);
                        // Built once the GL is done with it.
                        glFinish();
                    } catch (const std::exception&) {
                        // The drawing builds it, and says what is wrong.
                        TheBuilders().GiveBack(*kind);
                        break;
                    }
                    TheBuilders().Finish(*kind, true);
                }
                bind(false);
            }
            Builders& all = TheBuilders();
            const std::lock_guard lock(all.mutex);
            --all.working;
            all.progress.notify_all();
        }).detach();
    }
}

void Device::EndBuilders() {
    Builders& all = TheBuilders();
    std::unique_lock lock(all.mutex);
    all.stopping = true;
    all.progress.wait(lock, [&] { return all.working == 0; });
    std::vector<std::function<void()>> ends = std::exchange(all.ends, {});
    // What they had not taken is the drawing's.
    all.stopping = false;
    lock.unlock();
    for (const auto& end : ends) end();
#ifdef __GLIBC__
    // What their threads freed stays in the C library's heaps for them, which give it back to the system only when
    // asked: some 20 MB, which the game would otherwise keep for the rest of its run.
    if (!ends.empty()) malloc_trim(0);
#endif
}

std::size_t Device::BuiltAhead() {
    const std::lock_guard lock(TheBuilders().mutex);
    return TheBuilders().builtAhead;
}

bool Device::Building() {
    const std::lock_guard lock(TheBuilders().mutex);
    return TheBuilders().working > 0 || !TheBuilders().ends.empty();
}

Device::Device() {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, corner.position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, corner.uv));
    DeclareAttribute(2, 2, GL_FLOAT, offsetof(Vertex, corner.effect));
    DeclareAttribute(3, 2, GL_FLOAT, offsetof(Vertex, maskPosition));
    DeclareAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
}

int Device::Draw(const Frame& frame, Color background) {
    {
        Builders& all = TheBuilders();
        std::unique_lock lock(all.mutex);
        const bool done = all.working == 0 && !all.ends.empty();
        lock.unlock();
        if (done) EndBuilders();
    }
    const auto masks = frame.MaskLayers();
    // The GL builds its code for what this frame draws anew while the workers fetch what it draws from.
    LoadAll(masks, frame.ScreenList(), [&] { BuildNewKinds(masks, frame.ScreenList()); });
    GLint screenFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screenFramebuffer);
    int calls = 0;
    for (std::size_t layer = 0; layer < masks.size(); ++layer) {
        if (masks[layer].usedSize == Vec2(0)) continue;
        if (layer >= m_Targets.size()) m_Targets.resize(layer + 1);
        Bind(m_Targets[layer], masks[layer].usedSize);
        calls += DrawBatches(masks[layer].list, m_Targets[layer].size, kClear, true, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    // Cut down by the scissor rather than moved by the viewport, a part is drawn at the places of the whole, so that
    // it cannot differ from it by a rounding.
    if (captured.size.x > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(captured.from.x, captured.from.y, captured.size.x, captured.size.y);
    }
    // A screen read back is drawn into a texture of its own.
    calls += DrawBatches(frame.ScreenList(), frame.Size(), background, captured.size.x > 0, captured.size.x > 0);
    glDisable(GL_SCISSOR_TEST);
    TheBuilders().firstFrameDrawn = true;
    // A texture stays bound until another is: one that the helper context deletes would keep its storage as long as
    // this one drew nothing else there, a mask's atlas for as long as nothing was masked.
    for (const GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return calls;
}

Bitmap Device::Capture(int width, int height, const std::function<void()>& draw) {
    return Capture(width, height, {0, 0}, {width, height}, draw);
}

Bitmap Device::Capture(int width, int height, glm::ivec2 from, glm::ivec2 size, const std::function<void()>& draw) {
    Target target;
    Bind(target, Vec2(width, height));
    captured = {from, size};
    draw();
    captured = {};
    width = size.x;
    height = size.y;
    Bitmap bitmap = Bitmap::Filled(width, height, kClear);
    glReadPixels(from.x, from.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);

    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{4} * width * y; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return bitmap;
}

void Device::WarmUp() {
    // What the GL has built already takes next to no time: as many as fit in this are done in one call, and one that
    // the GL has to build for takes a call of its own.
    constexpr auto kSlice = std::chrono::milliseconds(2);
    const FrameProfile::Scope building(FrameProfile::Part::Shaders);
    const auto start = std::chrono::steady_clock::now();
    while (m_WarmedUp < kWarmUps.size() + kWarmUpDrawings.size() + 1 &&
           std::chrono::steady_clock::now() - start < kSlice && ReadyToWarmUp())
        WarmUpOne();
}

bool Device::ReadyToWarmUp() {
    if (m_WarmedUp < kWarmUps.size() || m_WarmedUp >= kWarmUps.size() + kWarmUpDrawings.size()) return true;
    Builders& all = TheBuilders();
    const std::lock_guard lock(all.mutex);
    Claim& claim = all.claims[m_WarmedUp - kWarmUps.size()];
    // One that a builder is building, or that one will take, is left to it.
    if (claim == Claim::Building || (claim == Claim::Free && all.working > 0)) return false;
    claim = Claim::Built;
    return true;
}

void Device::BuildKind(std::size_t index) {
    const DrawKind& kind = kWarmUpDrawings[index];
    DrawToWarmUp(kind, ProgramFor(kind.shader, kind.masking).id);
}

void Device::WarmUpOne() {
    if (m_WarmedUp == kWarmUps.size() + kWarmUpDrawings.size()) {
        ++m_WarmedUp;
        ClearPartToWarmUp();
        return;
    }
    if (m_WarmedUp >= kWarmUps.size()) {
        const DrawKind& kind = kWarmUpDrawings[m_WarmedUp++ - kWarmUps.size()];
        DrawToWarmUp(kind, ProgramFor(kind.shader, kind.masking).id);
        return;
    }
    const auto [width, height, format] = kWarmUps[m_WarmedUp++];
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glGenerateMipmap(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

Device::Program& Device::ProgramFor(Shader shader, int masking) {
    Program& program = m_Programs[static_cast<int>(shader)][masking];
    if (!program.id) {
        program.id = Link(shader, masking);
        program.targetSize = glGetUniformLocation(program.id, "targetSize");
    }
    return program;
}

void Device::Bind(Target& target, Vec2 neededSize) {
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const auto step = [](float side) { return std::max(kTargetStep, std::exp2(std::ceil(std::log2(side)))); };
    const Vec2 size(step(neededSize.x), step(neededSize.y));
    const bool tooSmall = size.x > target.size.x || size.y > target.size.y;
    const bool wasteful = size.x * size.y * 4 <= target.size.x * target.size.y;
    if (!tooSmall && !wasteful) return;

    target.size = size;
    const FrameProfile::Scope making(FrameProfile::Part::Room);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
}

int Device::DrawBatches(const DrawList& list, Vec2 targetSize, Color background, bool intoTexture, bool readBack) {
    glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);

    m_Indices.clear();
    for (const auto& batch : list.Batches())
        m_Indices.insert(m_Indices.end(), batch.indices.begin(), batch.indices.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(m_Indices).size_bytes()), m_Indices.data(),
                 GL_STREAM_DRAW);

    std::size_t offset = 0;
    for (const auto& batch : list.Batches()) {
        const DrawKind kind = Use(batch, targetSize, intoTexture);
        // A screen read back names what a frame of it draws into the window.
        DrawKind noted = kind;
        noted.intoTexture = intoTexture && !readBack;
        Note(noted);
        const auto start = std::chrono::steady_clock::now();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, BufferOffset(offset));
        if (m_TimingDraws) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (!m_Slowest || ms > m_Slowest->milliseconds) m_Slowest = SlowDraw{ms, kind, batch.source};
        }
        offset += std::span(batch.indices).size_bytes();
    }
    return static_cast<int>(list.Batches().size());
}

DrawKind Device::Use(const DrawList::Batch& batch, Vec2 targetSize, bool intoTexture) {
    const Material& material = batch.material;
    const int masking = material.maskPicture ? 2 : material.maskLayer >= 0 ? 1 : 0;
    const Program& program = ProgramFor(material.shader, masking);
    glUseProgram(program.id);
    glUniform2f(program.targetSize, targetSize.x, targetSize.y);
    (material.blend == Blend::Replace ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(material.blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (masking != 0) {
        glActiveTexture(GL_TEXTURE1);
        if (material.maskPicture)
            material.maskPicture->Bind(false);
        else
            glBindTexture(GL_TEXTURE_2D, m_Targets[material.maskLayer].texture);
        glActiveTexture(GL_TEXTURE0);
    }
    const bool reduced = material.texture && material.texture->Bind(batch.reduced);
    return KindOf(batch, intoTexture, reduced);
}

DrawKind Device::KindOf(const DrawList::Batch& batch, bool intoTexture, bool reduced) {
    const Material& material = batch.material;
    DrawKind kind{.shader = material.shader,
                  .blend = material.blend,
                  .masking = material.maskPicture      ? 2
                             : material.maskLayer >= 0 ? 1
                                                       : 0,
                  .intoTexture = intoTexture};
    if (material.maskPicture) kind.mask = TextureKindOf(*material.maskPicture, false);
    if (material.maskLayer >= 0 && !material.maskPicture) kind.mask = kMaskLayer;
    if (material.texture) {
        kind.picture = TextureKindOf(*material.texture, reduced);
        // The same texture is sampled alike on both units.
        if (material.maskPicture == material.texture) kind.mask = kind.picture;
    }
    return kind;
}

bool Device::Built(const DrawKind& kind) const {
    const auto warmed = std::ranges::find(kWarmUpDrawings, kind);
    const std::size_t warmedUp = m_WarmedUp > kWarmUps.size() ? m_WarmedUp - kWarmUps.size() : 0;
    return (warmed != kWarmUpDrawings.end() && static_cast<std::size_t>(warmed - kWarmUpDrawings.begin()) < warmedUp) ||
           std::ranges::find(m_Built, kind) != m_Built.end();
}

void Device::BuildNewKinds(std::span<const MaskLayer> masks, const DrawList& screen) {
    std::vector<DrawKind> fresh;
    const auto find = [&](const DrawList& list, bool intoTexture) {
        for (const auto& batch : list.Batches()) {
            // Whether one drawn small is drawn from its reduced copies is known once they are there: until then it is
            // left to the drawing, rather than built as the wrong kind.
            const Texture* texture = batch.material.texture;
            const bool reduced = texture && texture->IsLoaded(true);
            if (batch.reduced && !reduced) continue;
            const DrawKind kind = KindOf(batch, intoTexture, batch.reduced);
            if (!Built(kind) && std::ranges::find(fresh, kind) == fresh.end()) fresh.push_back(kind);
        }
    };
    for (const MaskLayer& mask : masks)
        if (mask.usedSize != Vec2(0)) find(mask.list, true);
    find(screen, captured.size.x > 0);
    if (fresh.empty()) return;
    const FrameProfile::Scope building(FrameProfile::Part::Shaders);
    // Of the warm-up's, this takes one that no builder has taken, and again, while there is one; then it waits for
    // those that the builders are building, whose code the GL then finds in its cache.
    Builders& all = TheBuilders();
    std::vector<std::size_t> indices;
    for (const DrawKind& kind : fresh)
        if (const auto index = WarmUpIndexOf(kind)) indices.push_back(*index);
    const auto is = [&](Claim claim) {
        return std::ranges::find_if(indices, [&](std::size_t at) { return all.claims[at] == claim; });
    };
    std::unique_lock lock(all.mutex);
    while (true) {
        if (const auto free = is(Claim::Free); free != indices.end()) {
            const std::size_t index = *free;
            all.claims[index] = Claim::Building;
            lock.unlock();
            try {
                BuildKind(index);
            } catch (...) {
                all.GiveBack(index);
                throw;
            }
            all.Finish(index, false);
            lock.lock();
        } else if (is(Claim::Building) != indices.end()) {
            const FrameProfile::Scope waiting(FrameProfile::Part::Waiting);
            all.progress.wait(lock);
        } else {
            break;
        }
    }
    lock.unlock();
    for (const DrawKind& kind : fresh) DrawToWarmUp(kind, ProgramFor(kind.shader, kind.masking).id);
    m_Built.insert(m_Built.end(), fresh.begin(), fresh.end());
}

void Device::Note(const DrawKind& kind) {
    if (!Built(kind)) m_Built.push_back(kind);
    if (std::ranges::find(m_Warmed, kind) != m_Warmed.end()) return;
    if (std::ranges::find(m_Unwarmed, kind) != m_Unwarmed.end()) return;
    (std::ranges::find(kWarmUpDrawings, kind) != kWarmUpDrawings.end() ? m_Warmed : m_Unwarmed).push_back(kind);
}

}  // namespace scoop
