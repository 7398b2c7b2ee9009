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
// Of what is fetched ahead, a frame sends this much at most, with what it sends for itself: a few milliseconds of the
// software renderer's time.
constexpr std::size_t kSentAFrame = 4 << 20;

struct Residents {
    std::vector<Texture*> loaded;
    // Those with pixels fetched ahead, or being fetched.
    std::vector<Texture*> prepared;
    std::size_t preparedBytes = 0;
    // Those fetched ahead and expected, in the order in which they were first expected, for the frames to send.
    std::vector<Texture*> ahead;
    // By the frame being drawn.
    std::size_t sent = 0;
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
    m_SentRows = 0;
    residents.prepared.push_back(this);
    residents.preparedBytes += Bytes();
    Workers::Run([prepared = m_Prepared, source = m_Source, bytes = Bytes()] {
        std::vector<std::uint8_t> pixels;
        std::exception_ptr error;
        try {
            pixels = source();
            pixels.resize(bytes);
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

bool Texture::Expect(int keptFrames, bool neededSoon, bool reduced) {
    Residents& residents = TheResidents();
    const std::int64_t frame = residents.frame;
    m_WantsReductions |= reduced;
    m_KeptUntil = std::max(m_KeptUntil, frame + keptFrames);
    const bool loaded = m_Id && !m_Stale;
    if (!loaded && !m_Prepared) Prepare(neededSoon);
    if (!loaded && !m_Prepared) return false;
    if (loaded && m_HasReductions) m_WantsReductions = false;
    // What is needed soon is sent before what is only likely to be.
    if ((!loaded || m_WantsReductions) && std::ranges::find(residents.ahead, this) == residents.ahead.end())
        residents.ahead.insert(neededSoon ? residents.ahead.begin() : residents.ahead.end(), this);
    if (loaded) {
        m_LastDrawn = std::max(m_LastDrawn, frame);
        return true;
    }
    m_Prepared->keptUntil = std::max(m_Prepared->keptUntil, frame + std::max(keptFrames, kPreparedFrames));
    const std::lock_guard lock(m_Prepared->mutex);
    return m_Prepared->done;
}

void Texture::DropPrepared() {
    Residents& residents = TheResidents();
    std::erase(residents.ahead, this);
    if (!m_Prepared) return;
    m_Prepared.reset();
    std::erase(residents.prepared, this);
    residents.preparedBytes -= Bytes();
    // What was sent of them is of no use without the rest.
    if (m_SentRows > 0 && m_Stale) Unload();
    m_SentRows = 0;
}

void Texture::Bind(bool reduced) {
    if (!m_Id) {
        glGenTextures(1, &m_Id);
        TheResidents().loaded.push_back(this);
        m_Stale = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_Id);
    if (m_Stale) Upload();
    m_DrawnSmall |= reduced;
    if (reduced && !m_HasReductions) {
        glGenerateMipmap(GL_TEXTURE_2D);
        m_HasReductions = true;
        m_WantsReductions = false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    m_LastDrawn = TheResidents().frame;
}

// The pixels fetched ahead, once they are there, or else fetched now; then all that is not yet sent of them.
void Texture::Upload() {
    if (!m_Prepared) {
        std::vector<std::uint8_t> pixels;
        RunCallback("loading a texture", [&] { pixels = m_Source(); });
        pixels.resize(Bytes());
        m_Prepared = std::make_shared<Prepared>();
        m_Prepared->pixels = std::move(pixels);
        m_Prepared->done = true;
        TheResidents().prepared.push_back(this);
        TheResidents().preparedBytes += Bytes();
    }
    {
        std::unique_lock lock(m_Prepared->mutex);
        m_Prepared->ready.wait(lock, [&] { return m_Prepared->done; });
    }
    // One that cannot be read stays clear.
    if (const std::exception_ptr error = std::exchange(m_Prepared->error, nullptr)) {
        RunCallback("loading a texture", [&] { std::rethrow_exception(error); });
        m_Prepared->pixels.assign(Bytes(), 0);
        m_SentRows = 0;
    }
    std::size_t unlimited = SIZE_MAX;
    Send(unlimited);
}

bool Texture::Send(std::size_t& allowance) {
    Residents& residents = TheResidents();
    const bool grey = m_Format == Format::Grey;
    const GLenum layout = grey ? GL_RED : GL_RGBA;
    const std::size_t rowBytes = static_cast<std::size_t>(m_Width) * Channels();
    const std::vector<std::uint8_t>& pixels = m_Prepared->pixels;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_SentRows == 0) {
        if (allowance < rowBytes) return false;
        const bool whole = allowance >= pixels.size();
        glTexImage2D(GL_TEXTURE_2D, 0, grey ? GL_R8 : GL_RGBA8, m_Width, m_Height, 0, layout, GL_UNSIGNED_BYTE,
                     whole ? pixels.data() : nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReductions);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, m_Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        m_HasReductions = false;
        if (whole) {
            m_SentRows = m_Height;
            allowance -= pixels.size();
            residents.sent += pixels.size();
        }
    }
    if (m_SentRows < m_Height) {
        if (allowance < rowBytes) return false;
        const int rows = static_cast<int>(std::min<std::size_t>(allowance / rowBytes, m_Height - m_SentRows));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_SentRows, m_Width, rows, layout, GL_UNSIGNED_BYTE,
                        pixels.data() + rowBytes * m_SentRows);
        m_SentRows += rows;
        allowance -= rows * rowBytes;
        residents.sent += rows * rowBytes;
        if (m_SentRows < m_Height) return false;
    }
    m_Stale = false;
    DropPrepared();
    if (m_WantsReductions) residents.ahead.push_back(this);
    return true;
}

void Texture::SendAhead() {
    Residents& residents = TheResidents();
    std::size_t allowance = kSentAFrame - std::min(kSentAFrame, residents.sent);
    for (Texture* texture : std::vector(residents.ahead)) {
        if (allowance == 0) break;
        const bool loaded = texture->m_Id && !texture->m_Stale;
        if (loaded) {
            // Making the reduced copies takes the GL about as long as sending, so it has a frame of its own.
            if (texture->m_WantsReductions && !texture->m_HasReductions && allowance == kSentAFrame) {
                glBindTexture(GL_TEXTURE_2D, texture->m_Id);
                glGenerateMipmap(GL_TEXTURE_2D);
                texture->m_HasReductions = true;
                texture->m_WantsReductions = false;
                allowance = 0;
            }
            if (!texture->m_WantsReductions) std::erase(residents.ahead, texture);
            continue;
        }
        if (!texture->m_Prepared) {
            std::erase(residents.ahead, texture);
            continue;
        }
        {
            const std::lock_guard lock(texture->m_Prepared->mutex);
            if (!texture->m_Prepared->done) continue;
        }
        // Its drawing tells what went wrong.
        if (texture->m_Prepared->error) {
            std::erase(residents.ahead, texture);
            continue;
        }
        if (!texture->m_Id) {
            glGenTextures(1, &texture->m_Id);
            residents.loaded.push_back(texture);
            texture->m_Stale = true;
        }
        glBindTexture(GL_TEXTURE_2D, texture->m_Id);
        texture->m_LastDrawn = std::max(texture->m_LastDrawn, residents.frame);
        if (!texture->Send(allowance)) break;
    }
}

void Texture::Unload() {
    if (!m_Id) return;
    TheResidents().abandoned.push_back(std::exchange(m_Id, 0));
    std::erase(TheResidents().loaded, this);
    m_SentRows = 0;
}

int Texture::Channels() const { return m_Format == Format::Grey ? 1 : 4; }

std::size_t Texture::Bytes() const { return static_cast<std::size_t>(m_Width) * m_Height * Channels(); }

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
    const auto lastWanted = [](const Texture* texture) { return std::max(texture->m_LastDrawn, texture->m_KeptUntil); };
    std::ranges::sort(oldestFirst, {}, lastWanted);
    for (Texture* texture : oldestFirst) {
        const std::int64_t idle = residents.frame - lastWanted(texture);
        const bool unused = idle > kIdleFrames && texture->weak_from_this().use_count() <= 1;
        if (unused || (idle > 0 && LoadedBytes() + residents.preparedBytes > kBudget)) texture->Unload();
    }
    for (Texture* texture : std::vector(residents.prepared))
        if (residents.frame > texture->m_Prepared->keptUntil) texture->DropPrepared();
    glDeleteTextures(static_cast<GLsizei>(residents.abandoned.size()), residents.abandoned.data());
    residents.abandoned.clear();
    residents.sent = 0;
    ++residents.frame;
}

void Texture::ReleaseUndrawn() {
    for (Texture* texture : std::vector(TheResidents().loaded))
        if (texture->m_LastDrawn < TheResidents().frame - 1) texture->Unload();
}

void Texture::ForgetAll() {
    for (Texture* texture : TheResidents().loaded) texture->m_Id = 0;
    for (Texture* texture : TheResidents().prepared) {
        texture->m_Prepared.reset();
        texture->m_SentRows = 0;
    }
    TheResidents() = {};
}

}  // namespace scoop
