#include "engine/render/gl/texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/core/object.hpp"
#include "engine/core/workers.hpp"

namespace scoop {
namespace {

// Of the loaded copies and the pixels fetched ahead, together.
constexpr std::size_t kBudget = 64 << 20;
constexpr int kIdleFrames = 300;
// Pixels fetched ahead and not yet drawn take no more than this; they are dropped if they are neither drawn nor
// expected in kPreparedFrames, or in as many as they were expected for. A picture is mostly drawn in the frame after it
// was found, or much later; one that a cover hides shows when the cover goes.
constexpr std::size_t kMostPrepared = 32 << 20;
constexpr int kPreparedFrames = 60;
// Atlases leave room between their pictures for no more than this.
constexpr int kReductions = 2;

struct Residents {
    std::vector<Texture*> loaded;
    // Those with pixels fetched ahead, or being fetched.
    std::vector<Texture*> prepared;
    std::size_t preparedBytes = 0;
    // Textures die at any moment, but GL may only be called while drawing.
    std::vector<GLuint> abandoned;
    std::int64_t frame = 0;
};

// Never destroyed, as textures held in statics may die after it would be.
Residents& TheResidents() {
    static auto* residents = new Residents;
    return *residents;
}

}  // namespace

// Shared between the texture and the worker that fetches its pixels, which may finish after the texture has gone.
struct Texture::Prepared {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    std::vector<std::uint8_t> pixels;
    std::exception_ptr error;
    // Kept until this frame, unless drawn before.
    std::int64_t keptUntil = 0;
};

Texture::Texture(int width, int height, Format format, bool repeats, Source source)
    : m_Width(width), m_Height(height), m_Format(format), m_Repeats(repeats), m_Source(std::move(source)) {}

Texture::~Texture() {
    Unload();
    DropPrepared();
}

void Texture::Invalidate() {
    m_Stale = true;
    DropPrepared();
}

void Texture::Prepare(bool neededNow) {
    Residents& residents = TheResidents();
    if ((m_Id && !m_Stale) || m_Prepared) return;
    if (!neededNow && residents.preparedBytes + Bytes() > kMostPrepared) return;
    m_Prepared = std::make_shared<Prepared>();
    m_Prepared->keptUntil = residents.frame + kPreparedFrames;
    residents.prepared.push_back(this);
    residents.preparedBytes += Bytes();
    Workers::Run([prepared = m_Prepared, source = m_Source] {
        std::vector<std::uint8_t> pixels;
        std::exception_ptr error;
        try {
            pixels = source();
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(prepared->mutex);
            prepared->pixels = std::move(pixels);
            prepared->error = error;
            prepared->done = true;
        }
        prepared->ready.notify_all();
    });
}

bool Texture::Expect(int keptFrames, bool neededSoon) {
    const std::int64_t frame = TheResidents().frame;
    if (m_Id && !m_Stale) {
        m_LastDrawn = std::max(m_LastDrawn, frame);
        return true;
    }
    if (!m_Prepared) Prepare(neededSoon);
    if (!m_Prepared) return false;
    m_Prepared->keptUntil = std::max(m_Prepared->keptUntil, frame + std::max(keptFrames, kPreparedFrames));
    const std::lock_guard lock(m_Prepared->mutex);
    return m_Prepared->done;
}

void Texture::DropPrepared() {
    if (!m_Prepared) return;
    m_Prepared.reset();
    std::erase(TheResidents().prepared, this);
    TheResidents().preparedBytes -= Bytes();
}

// The pixels fetched ahead, once they are there, or else fetched now.
std::vector<std::uint8_t> Texture::TakePixels() {
    std::vector<std::uint8_t> pixels;
    if (const std::shared_ptr<Prepared> prepared = m_Prepared) {
        DropPrepared();
        std::unique_lock lock(prepared->mutex);
        prepared->ready.wait(lock, [&] { return prepared->done; });
        if (!prepared->error) return std::move(prepared->pixels);
        RunCallback("loading a texture", [&] { std::rethrow_exception(prepared->error); });
        return pixels;
    }
    RunCallback("loading a texture", [&] { pixels = m_Source(); });
    return pixels;
}

void Texture::Bind(bool reduced) {
    if (!m_Id) {
        glGenTextures(1, &m_Id);
        TheResidents().loaded.push_back(this);
        m_Stale = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_Id);
    if (m_Stale) Upload();
    if (reduced && !m_HasReductions) {
        glGenerateMipmap(GL_TEXTURE_2D);
        m_HasReductions = true;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    m_LastDrawn = TheResidents().frame;
}

void Texture::Upload() {
    std::vector<std::uint8_t> pixels = TakePixels();
    pixels.resize(Bytes());
    const bool grey = m_Format == Format::Grey;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, grey ? GL_R8 : GL_RGBA8, m_Width, m_Height, 0, grey ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReductions);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, m_Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    m_Stale = false;
    m_HasReductions = false;
}

void Texture::Unload() {
    if (!m_Id) return;
    TheResidents().abandoned.push_back(std::exchange(m_Id, 0));
    std::erase(TheResidents().loaded, this);
}

std::size_t Texture::Bytes() const {
    return static_cast<std::size_t>(m_Width) * m_Height * (m_Format == Format::Grey ? 1 : 4);
}

std::size_t Texture::LoadedBytes() {
    std::size_t bytes = 0;
    for (const Texture* texture : TheResidents().loaded)
        bytes += texture->m_HasReductions ? texture->Bytes() * 4 / 3 : texture->Bytes();
    return bytes;
}

std::size_t Texture::PreparedBytes() { return TheResidents().preparedBytes; }

void Texture::ReleaseIdle() {
    Residents& residents = TheResidents();
    std::vector<Texture*> oldestFirst = residents.loaded;
    std::ranges::sort(oldestFirst, {}, &Texture::m_LastDrawn);
    for (Texture* texture : oldestFirst) {
        const std::int64_t idle = residents.frame - texture->m_LastDrawn;
        const bool unused = idle > kIdleFrames && texture->weak_from_this().use_count() <= 1;
        if (unused || (idle > 0 && LoadedBytes() + residents.preparedBytes > kBudget)) texture->Unload();
    }
    for (Texture* texture : std::vector(residents.prepared))
        if (residents.frame > texture->m_Prepared->keptUntil) texture->DropPrepared();
    glDeleteTextures(static_cast<GLsizei>(residents.abandoned.size()), residents.abandoned.data());
    residents.abandoned.clear();
    ++residents.frame;
}

void Texture::ReleaseUndrawn() {
    for (Texture* texture : std::vector(TheResidents().loaded))
        if (texture->m_LastDrawn < TheResidents().frame - 1) texture->Unload();
}

void Texture::ForgetAll() {
    for (Texture* texture : TheResidents().loaded) texture->m_Id = 0;
    for (Texture* texture : TheResidents().prepared) texture->m_Prepared.reset();
    TheResidents() = {};
}

}  // namespace scoop
