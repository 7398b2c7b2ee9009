#include "engine/render/gl/texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/core/frame_profile.hpp"
#include "engine/core/object.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/gl/helper.hpp"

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
    // Those expected for a while that found no room to be fetched ahead, in the order in which they were expected:
    // each frame fetches those that there is room for once what was fetched before has been sent.
    std::vector<Texture*> waiting;
    // By the frame being drawn.
    std::size_t sent = 0;
    bool reduceAtOnce = false;
    // Textures die at any moment, but GL may only be called while drawing.
    std::vector<GLuint> abandoned;
    // Freeing a large texture takes the GL a few milliseconds: the helper deletes them, and what it could not is
    // deleted here once it is done.
    std::vector<std::pair<std::shared_ptr<const GlHelper::Job>, std::vector<GLuint>>> deleting;
    std::int64_t frame = 0;
};

// Never destroyed, as textures held in statics may die after it would be.
Residents& TheResidents() {
    static auto* residents = new Residents;
    return *residents;
}

// The copies of a picture whose sides are halved, then halved again: each texel the mean of four, rounded as the GL
// rounds when it makes them itself, across each pair of a row and then down, so that a picture looks the same whoever
// made them.
std::vector<std::uint8_t> Reduce(const std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
    std::size_t bytes = 0;
    for (int level = 1; level <= kReductions; ++level)
        bytes += static_cast<std::size_t>(width >> level) * (height >> level) * channels;
    std::vector<std::uint8_t> reduced(bytes);
    const std::uint8_t* from = pixels.data();
    std::uint8_t* to = reduced.data();
    for (int level = 1; level <= kReductions; ++level) {
        const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
        width /= 2;
        height /= 2;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* top = from + rowBytes * 2 * y;
            const std::uint8_t* bottom = top + rowBytes;
            for (int x = 0; x < width * channels; ++x) {
                const int across = x % channels + (x / channels) * 2 * channels;
                const int upper = (top[across] + top[across + channels] + 1) >> 1;
                const int lower = (bottom[across] + bottom[across + channels] + 1) >> 1;
                *to++ = static_cast<std::uint8_t>((upper + lower + 1) >> 1);
            }
        }
        from = to - static_cast<std::size_t>(width) * height * channels;
    }
    return reduced;
}

// Into the texture that is bound: room for its reduced copies, which makes the GL move what it holds.
void MakeRoomForReductions(int width, int height, bool grey) {
    const FrameProfile::Scope making(FrameProfile::Part::Room);
    for (int reduction = 1; reduction <= kReductions; ++reduction) {
        glTexImage2D(GL_TEXTURE_2D, reduction, grey ? GL_R8 : GL_RGBA8, width >> reduction, height >> reduction, 0,
                     grey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
}

// Into the texture that is bound: room for its pixels, and for its reduced copies with it if `reductions`, and the
// pixels themselves if given.
void MakeRoom(int width, int height, bool grey, bool repeats, bool reductions, const std::uint8_t* pixels) {
    // With its pixels, the room is made as they are sent.
    const FrameProfile::Scope making(pixels ? FrameProfile::Part::Uploading : FrameProfile::Part::Room);
    const GLint inside = grey ? GL_R8 : GL_RGBA8;
    const GLenum layout = grey ? GL_RED : GL_RGBA;
    if (reductions) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReductions);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, inside, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReductions);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (reductions) MakeRoomForReductions(width, height, grey);
}

void Delete(const std::vector<GLuint>& names) {
    const FrameProfile::Scope freeing(FrameProfile::Part::Room);
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
}

// Into the texture that is bound, at a level of it.
void SendRows(int level, int width, int fromRow, int rows, GLenum layout, const std::uint8_t* pixels) {
    const FrameProfile::Scope sending(FrameProfile::Part::Uploading);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, fromRow, width, rows, layout, GL_UNSIGNED_BYTE, pixels);
}

void GenerateReductions() {
    const FrameProfile::Scope reducing(FrameProfile::Part::Reductions);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReductions);
    glGenerateMipmap(GL_TEXTURE_2D);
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
    // To be made by the worker once the pixels are there.
    std::shared_ptr<Reductions> reductions;
};

// Shared in the same way with the worker that makes the reduced copies.
struct Texture::Reductions {
    std::mutex mutex;
    bool done = false;
    // The half-size copy, then the quarter-size one.
    std::vector<std::uint8_t> pixels;
    std::exception_ptr error;

    void Make(const std::vector<std::uint8_t>& from, int width, int height, int channels) {
        std::vector<std::uint8_t> made;
        std::exception_ptr failure;
        try {
            made = Reduce(from, width, height, channels);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        pixels = std::move(made);
        error = failure;
        done = true;
    }
};

Texture::Texture(int width, int height, Format format, bool repeats, Source source, Pixels pixels)
    : m_Width(width),
      m_Height(height),
      m_Format(format),
      m_Repeats(repeats),
      m_Source(std::move(source)),
      m_Pixels(pixels) {}

Texture::~Texture() {
    Unload();
    DropPrepared();
    std::erase(TheResidents().waiting, this);
}

void Texture::Invalidate() {
    m_Stale = true;
    DropPrepared();
    DropReductions();
}

void Texture::ReduceAtOnce(bool atOnce) { TheResidents().reduceAtOnce = atOnce; }

void Texture::Prepare(bool neededNow) {
    Residents& residents = TheResidents();
    if ((m_Id && !m_Stale) || m_Prepared) return;
    if (!neededNow && residents.preparedBytes + Bytes() > kMostPrepared) return;
    m_Prepared = std::make_shared<Prepared>();
    m_Prepared->keptUntil = residents.frame + kPreparedFrames;
    m_SentRows = 0;
    m_RoomMade = false;
    residents.prepared.push_back(this);
    residents.preparedBytes += Bytes();
    Workers::Run([prepared = m_Prepared, source = SourceForWorker(), bytes = Bytes(), width = m_Width,
                  height = m_Height, channels = Channels()] {
        std::vector<std::uint8_t> pixels;
        std::exception_ptr error;
        try {
            pixels = source();
            pixels.resize(bytes);
        } catch (...) {
            error = std::current_exception();
        }
        std::shared_ptr<Reductions> reductions;
        {
            const std::lock_guard lock(prepared->mutex);
            prepared->pixels = std::move(pixels);
            prepared->error = error;
            prepared->done = true;
            if (!error) reductions = prepared->reductions;
        }
        prepared->ready.notify_all();
        // Nobody changes the pixels of a picture that could be read, and they last as long as what was shared.
        if (reductions) reductions->Make(prepared->pixels, width, height, channels);
    });
    if (m_WantsReductions) StartReducing();
}

bool Texture::CanReduce() const {
    constexpr int kWhole = 1 << kReductions;
    return m_Width >= kWhole && m_Height >= kWhole && m_Width % kWhole == 0 && m_Height % kWhole == 0;
}

std::size_t Texture::ReducedBytes() const {
    std::size_t bytes = 0;
    for (int level = 1; level <= kReductions; ++level)
        bytes += static_cast<std::size_t>(m_Width >> level) * (m_Height >> level) * Channels();
    return bytes;
}

void Texture::StartReducing() {
    if (!CanReduce() || (m_Id && !m_Stale && m_HasReductions) || m_Reductions) return;
    Residents& residents = TheResidents();
    m_Reductions = std::make_shared<Reductions>();
    m_ReducedRows = 0;
    residents.preparedBytes += ReducedBytes();
    if (std::ranges::find(residents.ahead, this) == residents.ahead.end()) residents.ahead.push_back(this);
    if (m_Prepared) {
        const std::lock_guard lock(m_Prepared->mutex);
        if (m_Prepared->error) return;
        if (!m_Prepared->done) {
            m_Prepared->reductions = m_Reductions;
            return;
        }
    }
    Workers::Run([prepared = m_Prepared, reductions = m_Reductions, source = m_Prepared ? Source() : SourceForWorker(),
                  bytes = Bytes(), width = m_Width, height = m_Height, channels = Channels()] {
        if (prepared) {
            reductions->Make(prepared->pixels, width, height, channels);
            return;
        }
        // The pixels that were sent are gone: they are fetched again.
        std::vector<std::uint8_t> pixels;
        try {
            pixels = source();
            pixels.resize(bytes);
        } catch (...) {
            const std::lock_guard lock(reductions->mutex);
            reductions->error = std::current_exception();
            reductions->done = true;
            return;
        }
        reductions->Make(pixels, width, height, channels);
    });
}

void Texture::DropReductions() {
    if (!m_Reductions) return;
    m_Reductions.reset();
    m_ReducedRows = 0;
    TheResidents().preparedBytes -= ReducedBytes();
}

bool Texture::Expect(int keptFrames, bool neededSoon, bool reduced) {
    Residents& residents = TheResidents();
    const std::int64_t frame = residents.frame;
    m_WantsReductions |= reduced;
    m_KeptUntil = std::max(m_KeptUntil, frame + keptFrames);
    const bool loaded = m_Id && !m_Stale;
    if (!loaded && !m_Prepared) Prepare(neededSoon);
    if (!loaded && !m_Prepared) {
        if (keptFrames > 0 && std::ranges::find(residents.waiting, this) == residents.waiting.end())
            residents.waiting.push_back(this);
        return false;
    }
    if (loaded && m_HasReductions) m_WantsReductions = false;
    // What is needed soon is sent before what is only likely to be.
    if ((!loaded || m_WantsReductions) && std::ranges::find(residents.ahead, this) == residents.ahead.end())
        residents.ahead.insert(neededSoon ? residents.ahead.begin() : residents.ahead.end(), this);
    if (m_WantsReductions) StartReducing();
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
    // What was sent of them is of no use without the rest, nor are the reduced copies.
    if ((m_SentRows > 0 || m_RoomMade || m_RoomJob) && m_Stale) Unload();
    if (!m_Id || m_Stale) DropReductions();
    m_SentRows = 0;
    m_RoomMade = false;
}

bool Texture::Bind(bool reduced) {
    Residents& residents = TheResidents();
    if (!m_Id) {
        glGenTextures(1, &m_Id);
        residents.loaded.push_back(this);
        m_Stale = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_Id);
    m_DrawnSmall |= reduced;
    std::size_t unlimited = SIZE_MAX;
    if (m_Stale) Fetch();
    // Before the pixels are sent, while they are still there to be reduced.
    if (reduced && !residents.reduceAtOnce && !(m_HasReductions && !m_Stale)) StartReducing();
    if (m_Stale) Send(unlimited);
    if (reduced && !m_HasReductions && m_Reductions) {
        // Once the worker has made them they are sent; until then it is drawn from its own pixels, and they follow in
        // the next frames.
        bool done = false;
        bool failed = false;
        {
            const std::lock_guard lock(m_Reductions->mutex);
            done = m_Reductions->done;
            failed = m_Reductions->error != nullptr;
        }
        if (failed) DropReductions();
        // Unless room is made for them already, which would take long, they are left to the frames to come.
        if (done && !failed && (m_RoomForReductions || residents.reduceAtOnce)) SendReductions(unlimited);
        // The first to be sent in the frames to come.
        if (m_Reductions) {
            std::erase(residents.ahead, this);
            residents.ahead.insert(residents.ahead.begin(), this);
        }
    }
    if (reduced && !m_HasReductions && (residents.reduceAtOnce || !m_Reductions)) {
        GenerateReductions();
        Reduced();
    }
    // One drawn from its own pixels looks to the GL as if it had no reduced copies, so that it draws it with the code
    // that it has for such a texture, whether it has them or not.
    const bool fromReductions = reduced && m_HasReductions;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, fromReductions ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, fromReductions ? kReductions : 0);
    m_LastDrawn = residents.frame;
    return fromReductions;
}

void Texture::Reduced() {
    m_HasReductions = true;
    m_WantsReductions = false;
    DropReductions();
    std::erase(TheResidents().ahead, this);
}

// The pixels fetched ahead, once they are there, or else fetched now.
void Texture::Fetch() {
    if (!m_Prepared) {
        std::vector<std::uint8_t> pixels;
        {
            const FrameProfile::Scope decoding(FrameProfile::Part::Decoding);
            RunCallback("loading a texture", [&] { pixels = m_Source(); });
        }
        pixels.resize(Bytes());
        m_Prepared = std::make_shared<Prepared>();
        m_Prepared->pixels = std::move(pixels);
        m_Prepared->done = true;
        TheResidents().prepared.push_back(this);
        TheResidents().preparedBytes += Bytes();
    }
    {
        const FrameProfile::Scope waiting(FrameProfile::Part::Waiting);
        std::unique_lock lock(m_Prepared->mutex);
        m_Prepared->ready.wait(lock, [&] { return m_Prepared->done; });
    }
    // One that cannot be read stays clear.
    if (const std::exception_ptr error = std::exchange(m_Prepared->error, nullptr)) {
        RunCallback("loading a texture", [&] { std::rethrow_exception(error); });
        m_Prepared->pixels.assign(Bytes(), 0);
        m_SentRows = 0;
        m_RoomMade = false;
    }
}

Texture::Source Texture::SourceForWorker() const {
    if (m_Pixels == Pixels::Fixed) return m_Source;
    try {
        auto pixels = std::make_shared<const std::vector<std::uint8_t>>(m_Source());
        return [pixels] { return *pixels; };
    } catch (...) {
        return [error = std::current_exception()]() -> std::vector<std::uint8_t> { std::rethrow_exception(error); };
    }
}

bool Texture::Send(std::size_t& allowance) {
    Residents& residents = TheResidents();
    const bool grey = m_Format == Format::Grey;
    const GLenum layout = grey ? GL_RED : GL_RGBA;
    const std::size_t rowBytes = static_cast<std::size_t>(m_Width) * Channels();
    const std::vector<std::uint8_t>& pixels = m_Prepared->pixels;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_SentRows == 0 && !m_RoomMade) {
        const bool whole = allowance >= pixels.size();
        // Room made by the helper: the rows follow at once. One needed whole now waits for it.
        if (m_RoomJob) {
            if (!whole && !m_RoomJob->Done()) return false;
            const bool made = m_RoomJob->Wait();
            m_RoomJob.reset();
            // Bound again, the texture shows this context what the helper made of it.
            glBindTexture(GL_TEXTURE_2D, m_Id);
            if (made) RoomMade(m_RoomWithReductions);
        }
    }
    if (m_SentRows == 0 && !m_RoomMade) {
        const bool whole = allowance >= pixels.size();
        // Making room for a large texture takes the GL longer than sending a band of it: the helper makes it while
        // the frames go on, or else it has a frame of its own.
        if (!whole && allowance < kSentAFrame && !GlHelper::Current()) return false;
        // Room for the reduced copies that a worker will make, or that one drawn small before will want again, is
        // made with it: made later, it would take as long again.
        const bool reductions = CanReduce() && (m_Reductions || m_WantsReductions || m_DrawnSmall);
        if (!whole && GlHelper::Current()) {
            m_RoomWithReductions = reductions;
            m_RoomJob = GlHelper::Current()->Run(
                [id = m_Id, width = m_Width, height = m_Height, grey, repeats = m_Repeats, reductions] {
                    glBindTexture(GL_TEXTURE_2D, id);
                    MakeRoom(width, height, grey, repeats, reductions, nullptr);
                });
            return false;
        }
        MakeRoom(m_Width, m_Height, grey, m_Repeats, reductions, whole ? pixels.data() : nullptr);
        RoomMade(reductions);
        if (!whole) {
            allowance = 0;
            return false;
        }
        m_RoomMade = false;
        m_SentRows = m_Height;
        allowance -= pixels.size();
        residents.sent += pixels.size();
    }
    if (m_SentRows < m_Height) {
        if (allowance < rowBytes) return false;
        const int rows = static_cast<int>(std::min<std::size_t>(allowance / rowBytes, m_Height - m_SentRows));
        SendRows(0, m_Width, m_SentRows, rows, layout, pixels.data() + rowBytes * m_SentRows);
        m_SentRows += rows;
        allowance -= rows * rowBytes;
        residents.sent += rows * rowBytes;
        if (m_SentRows < m_Height) return false;
    }
    m_Stale = false;
    DropPrepared();
    if ((m_WantsReductions || m_Reductions) && std::ranges::find(residents.ahead, this) == residents.ahead.end())
        residents.ahead.push_back(this);
    return true;
}

void Texture::RoomMade(bool reductions) {
    m_HasReductions = false;
    m_ReducedRows = 0;
    m_RoomForReductions = reductions;
    m_RoomMade = true;
}

void Texture::MakeRoomForReductions() {
    scoop::MakeRoomForReductions(m_Width, m_Height, m_Format == Format::Grey);
    m_RoomForReductions = true;
}

bool Texture::SendReductions(std::size_t& allowance) {
    Residents& residents = TheResidents();
    const bool grey = m_Format == Format::Grey;
    const GLenum layout = grey ? GL_RED : GL_RGBA;
    const std::uint8_t* level = m_Reductions->pixels.data();
    int rowsBefore = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!m_RoomForReductions) {
        // The GL makes room for all of the texture again, which for a large one takes as long as sending much of it:
        // that has a frame of its own.
        const bool large = ReducedBytes() > kSentAFrame / 4;
        if (large && allowance < kSentAFrame) return false;
        MakeRoomForReductions();
        if (large && allowance == kSentAFrame) {
            allowance = 0;
            return false;
        }
    }
    for (int reduction = 1; reduction <= kReductions; ++reduction) {
        const int width = m_Width >> reduction;
        const int height = m_Height >> reduction;
        const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels();
        const int sent = m_ReducedRows - rowsBefore;
        if (sent < height) {
            if (allowance < rowBytes) return false;
            const int rows = static_cast<int>(std::min<std::size_t>(allowance / rowBytes, height - sent));
            SendRows(reduction, width, sent, rows, layout, level + rowBytes * sent);
            m_ReducedRows += rows;
            allowance -= rows * rowBytes;
            residents.sent += rows * rowBytes;
            if (sent + rows < height) return false;
        }
        rowsBefore += height;
        level += rowBytes * height;
    }
    Reduced();
    return true;
}

void Texture::SendAhead() {
    Residents& residents = TheResidents();
    std::size_t allowance = kSentAFrame - std::min(kSentAFrame, residents.sent);
    // What is partly sent is sent first, so that its pixels can go before room is made for another.
    std::vector<Texture*> ahead = residents.ahead;
    std::ranges::stable_partition(ahead, [](const Texture* texture) {
        return texture->m_RoomMade || texture->m_SentRows > 0 || texture->m_ReducedRows > 0;
    });
    for (Texture* texture : ahead) {
        if (allowance == 0) break;
        const bool loaded = texture->m_Id && !texture->m_Stale;
        if (loaded && texture->m_HasReductions) {
            texture->m_WantsReductions = false;
            std::erase(residents.ahead, texture);
            continue;
        }
        if (loaded && texture->m_Reductions) {
            {
                const std::lock_guard lock(texture->m_Reductions->mutex);
                if (!texture->m_Reductions->done) continue;
            }
            glBindTexture(GL_TEXTURE_2D, texture->m_Id);
            // The worker could not make them: the GL does.
            if (texture->m_Reductions->error) {
                GenerateReductions();
                texture->Reduced();
                break;
            }
            if (!texture->SendReductions(allowance)) break;
            continue;
        }
        if (loaded) {
            // Making the reduced copies of one that a worker cannot reduce takes the GL about as long as sending, so
            // it has a frame of its own.
            if (texture->m_WantsReductions && allowance == kSentAFrame) {
                glBindTexture(GL_TEXTURE_2D, texture->m_Id);
                GenerateReductions();
                texture->Reduced();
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
        texture->m_LastDrawn = std::max(texture->m_LastDrawn, residents.frame);
        // Sent ahead, it is kept for as long as its pixels would have been, and for as long again from now however late
        // in that it is sent, so that what is drawn meanwhile cannot push it out before it shows.
        texture->m_KeptUntil =
            std::max({texture->m_KeptUntil, texture->m_Prepared->keptUntil, residents.frame + kPreparedFrames});
        // It is not bound while the helper makes room for it.
        if (texture->m_RoomJob && !texture->m_RoomJob->Done()) break;
        glBindTexture(GL_TEXTURE_2D, texture->m_Id);
        if (!texture->Send(allowance)) break;
    }
    // Bound, the last would keep its storage after the helper context deletes it.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::Unload() {
    DropReductions();
    m_RoomForReductions = false;
    // The helper may not be making room for a texture that is gone.
    if (const auto job = std::exchange(m_RoomJob, nullptr)) job->Wait();
    if (!m_Id) return;
    TheResidents().abandoned.push_back(std::exchange(m_Id, 0));
    std::erase(TheResidents().loaded, this);
    m_SentRows = 0;
    m_RoomMade = false;
}

int Texture::Channels() const { return m_Format == Format::Grey ? 1 : 4; }

std::size_t Texture::Bytes() const { return static_cast<std::size_t>(m_Width) * m_Height * Channels(); }

std::size_t Texture::LoadedBytes() {
    std::size_t bytes = 0;
    for (const Texture* texture : TheResidents().loaded)
        bytes += texture->m_HasReductions || texture->m_RoomForReductions ? texture->Bytes() * 4 / 3 : texture->Bytes();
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
    FetchWaiting();
    DeleteAbandoned();
    residents.sent = 0;
    ++residents.frame;
}

void Texture::DeleteAbandoned() {
    Residents& residents = TheResidents();
    std::erase_if(residents.deleting, [&](const auto& deleting) {
        if (!deleting.first->Done()) return false;
        if (!deleting.first->Wait()) Delete(deleting.second);
        return true;
    });
    if (residents.abandoned.empty()) return;
    std::vector<GLuint> names = std::exchange(residents.abandoned, {});
    if (GlHelper* helper = GlHelper::Current()) {
        // What this context drew of them it holds until it is done drawing: deleted elsewhere before that, their
        // storage would stay with it long after they are gone.
        {
            const FrameProfile::Scope finishing(FrameProfile::Part::Swap);
            glFinish();
        }
        residents.deleting.emplace_back(helper->Run([names] { Delete(names); }), names);
    } else {
        Delete(names);
    }
}

void Texture::FetchWaiting() {
    Residents& residents = TheResidents();
    for (Texture* texture : std::vector(residents.waiting)) {
        const bool wanted = residents.frame <= texture->m_KeptUntil && !(texture->m_Id && !texture->m_Stale);
        if (wanted && !texture->m_Prepared) texture->Prepare();
        if (wanted && !texture->m_Prepared) continue;
        std::erase(residents.waiting, texture);
        if (!wanted) continue;
        // Kept for as long as it was expected, and sent in its turn.
        texture->m_Prepared->keptUntil = std::max(texture->m_Prepared->keptUntil, texture->m_KeptUntil);
        if (std::ranges::find(residents.ahead, texture) == residents.ahead.end()) residents.ahead.push_back(texture);
    }
}

void Texture::ReleaseUndrawn() {
    for (Texture* texture : std::vector(TheResidents().loaded))
        if (texture->m_LastDrawn < TheResidents().frame - 1) texture->Unload();
}

void Texture::ForgetAll() {
    for (Texture* texture : TheResidents().loaded) {
        texture->m_Id = 0;
        texture->m_RoomJob.reset();
        texture->m_Reductions.reset();
        texture->m_RoomForReductions = false;
    }
    for (Texture* texture : TheResidents().prepared) {
        texture->m_Prepared.reset();
        texture->m_SentRows = 0;
        texture->m_RoomMade = false;
    }
    TheResidents() = {};
}

}  // namespace scoop
