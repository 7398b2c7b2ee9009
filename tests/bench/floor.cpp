/*
 * Times a minimal frame as a yardstick for the game's own: one picture over the whole target and
 * 200 blended sprites above it, all from one texture in one draw call. MeasureFloor needs a
 * current GL context; it builds a program, buffers and an atlas of its own, draws some frames
 * unmeasured, and returns the mean of those that follow in milliseconds. KeptState brackets all
 * this, reading the GL state before the first change and writing it back after the objects are
 * deleted.
 */
#include "bench/floor.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace scoop {
namespace {

constexpr int kSprites = 200;
constexpr float kSpriteSize = 80;
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 120;
// The picture fills the left of the atlas, the sprite sits at its right.
constexpr int kAtlas = 1024;
constexpr float kSpriteLeft = 600;

// Positions arrive in pixels from the bottom left and are mapped to -1..1: on a target 540 wide, x
// = 270 becomes 0.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 targetSize;
out vec2 uv;
void main() {
    uv = aUv;
    gl_Position = vec4(aPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

struct Vertex {
    float x, y, u, v;
};

// The compile status is not read here: a shader that failed to compile makes the link fail, which
// Link checks.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint Link() {
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached is only marked by this, and goes when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the floor's shader does not build");
    return program;
}

// A striped picture, opaque, and a round sprite with a soft edge, premultiplied as the game's own art is.
std::vector<std::uint8_t> Atlas() {
    std::vector<std::uint8_t> pixels(std::size_t{4} * kAtlas * kAtlas);
    for (int y = 0; y < kAtlas; ++y) {
        for (int x = 0; x < kAtlas; ++x) {
            std::uint8_t* pixel = &pixels[4 * (std::size_t{1} * y * kAtlas + x)];
            if (x < kSpriteLeft) {
                pixel[0] = static_cast<std::uint8_t>(x * 255 / kAtlas);
                pixel[1] = static_cast<std::uint8_t>(y * 255 / kAtlas);
                // Blue alternates in squares of 16 texels: at x = 20, y = 5 the sum is 1 + 0, odd,
                // so 200.
                pixel[2] = (x / 16 + y / 16) % 2 ? 200 : 90;
                pixel[3] = 255;
                continue;
            }
            const float dx = x - kSpriteLeft - kSpriteSize / 2;
            const float dy = y - kSpriteSize / 2;
            // Opacity is 0.8 up to 32 texels from the centre, falls to 0 at 40, and stays 0 over
            // the rest of this side. At a distance of 36 it is 4 / 8 * 0.8 = 0.4, which gives the
            // bytes 100, 72, 48, 102.
            const float alpha = std::clamp(kSpriteSize / 2 - std::sqrt(dx * dx + dy * dy), 0.0f, 8.0f) / 8 * 0.8f;
            pixel[0] = static_cast<std::uint8_t>(250 * alpha);
            pixel[1] = static_cast<std::uint8_t>(180 * alpha);
            pixel[2] = static_cast<std::uint8_t>(120 * alpha);
            pixel[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    }
    return pixels;
}

// The corners go round from the bottom left, the order that the indices in MeasureFloor count on.
// The lower edge takes v + dv because y grows upwards here while the atlas's rows are stored from
// the top of the picture down.
void AddQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height, float u, float v, float du,
             float dv) {
    vertices.push_back({x, y, u, v + dv});
    vertices.push_back({x + width, y, u + du, v + dv});
    vertices.push_back({x + width, y + height, u + du, v});
    vertices.push_back({x, y + height, u, v});
}

// What the engine leaves bound between its frames, put back once the floor has been measured.
class KeptState {
public:
    KeptState() {
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_VertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_ArrayBuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_Program);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &m_ActiveTexture);
        // The texture binding belongs to the active unit, so the unit is read first, then unit 0
        // is chosen, the only one that the measurement binds to.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_Texture);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Framebuffer);
        glGetIntegerv(GL_VIEWPORT, m_Viewport.data());
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_BlendSource);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_BlendTarget);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, m_Clear.data());
        m_Blend = glIsEnabled(GL_BLEND);
    }
    KeptState(const KeptState&) = delete;

    ~KeptState() {
        // This also brings back the index buffer, whose binding is part of the vertex array.
        glBindVertexArray(m_VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_ArrayBuffer);
        glUseProgram(m_Program);
        // Unit 0 is still active here, so the texture has to be bound before the engine's own unit
        // is made active again.
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glActiveTexture(m_ActiveTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
        glBlendFunc(m_BlendSource, m_BlendTarget);
        glClearColor(m_Clear[0], m_Clear[1], m_Clear[2], m_Clear[3]);
        (m_Blend ? glEnable : glDisable)(GL_BLEND);
    }

private:
    GLint m_VertexArray = 0, m_ArrayBuffer = 0, m_Program = 0, m_ActiveTexture = 0, m_Texture = 0, m_Framebuffer = 0;
    GLint m_BlendSource = 0, m_BlendTarget = 0;
    std::array<GLint, 4> m_Viewport{};
    std::array<GLfloat, 4> m_Clear{};
    GLboolean m_Blend = GL_FALSE;
};

}  // namespace

double MeasureFloor(int width, int height) {
    // Declared first, so that it is destroyed last, and also when Link throws.
    const KeptState kept;
    const GLuint program = Link();
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // Recorded in the vertex array bound above, so that one must be bound before.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    // The attribute remembers the buffer bound now; the data sent to that same buffer in each
    // frame needs no new setup.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset in the bound buffer as a pointer
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlas, kAtlas, 0, GL_RGBA, GL_UNSIGNED_BYTE, Atlas().data());
    // The default filter expects mipmaps, and with level 0 alone the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    std::vector<std::uint32_t> indices;
    // One quad more than there are sprites, as quad 0 is the picture: 201 quads, 1206 indices.
    // Quad 1 uses the vertices 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t quad = 0; quad <= kSprites; ++quad) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glUseProgram(program);
    // Uniforms are set on the program in use, hence after glUseProgram.
    glUniform2f(glGetUniformLocation(program, "targetSize"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glEnable(GL_BLEND);
    // The colours already carry their alpha, so the source is added whole; multiplying again would
    // darken the sprites' edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);

    const float spriteU = kSpriteLeft / kAtlas;
    const float spriteExtent = kSpriteSize / kAtlas;
    std::vector<Vertex> vertices;
    double total = 0;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // The sprites move from frame to frame, and the vertices are sent anew, as a game's are.
        vertices.clear();
        // One texel to a pixel: a width of 540 reads the atlas up to column 540, short of the
        // sprite at 600.
        AddQuad(vertices, 0, 0, static_cast<float>(width), static_cast<float>(height), 0, 0,
                static_cast<float>(width) / kAtlas, static_cast<float>(height) / kAtlas);
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            // The remainder keeps the whole sprite on the target: at 540 wide, sprite 20 of frame
            // 0 stands at 740 mod 460 = 280. Both sides of the target must be longer than a
            // sprite, as a remainder by zero is not a number.
            const float x = std::fmod(sprite * 37.0f + frame * 3.0f, width - kSpriteSize);
            const float y = std::fmod(sprite * 53.0f + frame * 2.0f, height - kSpriteSize);
            AddQuad(vertices, x, y, kSpriteSize, kSpriteSize, spriteU, 0, spriteExtent, spriteExtent);
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        // Waits until the drawing is done; without it the clock could stop while the frame is
        // merely queued.
        glFinish();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // The warm-up frames are left out of the sum, which is why it is divided by kFrames alone.
        if (frame >= kWarmUpFrames) total += spent.count();
    }

    glDeleteTextures(1, &texture);
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &layout);
    glDeleteProgram(program);
    return total / kFrames;
}

}  // namespace scoop
