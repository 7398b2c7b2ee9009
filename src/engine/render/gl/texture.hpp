#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/gl/helper.hpp"

namespace scoop {

// Pixels that the GPU can draw from. They are fetched and sent only when first drawn, so a texture can be made and
// measured with no GL context, and its GPU copy can be dropped at any time between frames. A texture that will soon be
// drawn can fetch its pixels ahead, off the main thread; once they are there, frames send them a few rows at a time,
// so that the first drawing has nothing left to do. The reduced copies of one that is drawn small are made on a worker
// too, and sent in the same way; until they are there, it is drawn from its own pixels alone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format { Premultiplied, Grey };
    // Gives all pixels, the top row first. If it throws, the error is logged and the texture stays clear.
    using Source = std::function<std::vector<std::uint8_t>()>;
    // Fixed: the source reads only what nobody changes, so workers may call it. Changing: it reads what the main
    // thread changes between calls of Invalidate, as a font's page takes glyphs; it is called on the main thread
    // only, and a worker gets a copy of what it gave.
    enum class Pixels { Fixed, Changing };

    Texture(int width, int height, Format format, bool repeats, Source source, Pixels pixels = Pixels::Fixed);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Repeats() const { return m_Repeats; }
    bool IsGrey() const { return m_Format == Format::Grey; }
    std::vector<std::uint8_t> ReadSource() const { return m_Source(); }
    // The source has other pixels now.
    void Invalidate();
    // Starts fetching the pixels on a worker, unless they are loaded or too much is fetched and not yet drawn. A
    // texture that the frame being drawn needs is fetched whatever is held: it fetches beside the others that it needs.
    void Prepare(bool neededNow = false);
    // It is about to show, most likely, or is painted but hidden by a cover that will soon be gone: a loaded copy is
    // kept as if drawn for so many frames, and one not loaded is fetched ahead, also past the limit if it is needed
    // soon, kept for so many frames at least, and sent by the frames to come. One that finds no room waits for it, in
    // the order expected, for as long as it is kept. `reduced`: it will be drawn small. True once it is loaded or its
    // pixels are fetched.
    bool Expect(int keptFrames = 0, bool neededSoon = false, bool reduced = false);
    // While drawing: sends a part of what is fetched ahead and expected, so many bytes at most in a frame with what was
    // sent for the frame itself.
    static void SendAhead();

    // It can be drawn without waiting, also small if `reduced`.
    bool IsLoaded(bool reduced) const { return m_Id && !m_Stale && (!reduced || m_HasReductions); }
    // It has been drawn small before.
    bool DrawnSmall() const { return m_DrawnSmall; }
    // `reduced` also samples half-size and quarter-size copies, which costs time and memory. Gives whether it is drawn
    // from them: until they are made, one drawn small is drawn from its own pixels.
    bool Bind(bool reduced);
    // While set, as when a screen is read back, a texture that is drawn small has its reduced copies made at once
    // rather than over the next frames.
    static void ReduceAtOnce(bool atOnce);

    // Ends a frame: drops the GPU copies that have long been idle with only their owner left, and then the least
    // recently drawn ones while memory is over budget.
    static void ReleaseIdle();
    // Between frames: drops all that the last frame did not draw.
    static void ReleaseUndrawn();
    // For the end of the GL context, which takes every GPU copy with it.
    static void ForgetAll();
    static std::size_t LoadedBytes();
    // Of pixels fetched ahead and not yet sent; they count towards the budget with the loaded copies.
    static std::size_t PreparedBytes();

private:
    struct Prepared;
    struct Reductions;

    std::size_t Bytes() const;
    int Channels() const;
    void DropPrepared();
    // Sends what is fetched ahead, as far as the allowance goes; true once all is sent.
    bool Send(std::size_t& allowance);
    // Whether a worker can make the reduced copies: each side halves twice into whole texels.
    bool CanReduce() const;
    std::size_t ReducedBytes() const;
    // Has a worker make the reduced copies, from the pixels fetched ahead or else from the source, unless they are
    // made or on their way.
    void StartReducing();
    void DropReductions();
    // Sends what the worker has made of the reduced copies, as far as the allowance goes; true once all are sent.
    bool SendReductions(std::size_t& allowance);
    void MakeRoomForReductions();
    // Room is made for the pixels, and for the reduced copies if `reductions`; none is sent yet.
    void RoomMade(bool reductions);
    void Reduced();
    void Fetch();
    // What a worker may call for the pixels.
    Source SourceForWorker() const;
    // Starts fetching what was expected while there was no room for it, as far as there is room now.
    static void FetchWaiting();
    static void DeleteAbandoned();
    void Unload();

    int m_Width;
    int m_Height;
    Format m_Format;
    bool m_Repeats;
    Source m_Source;
    Pixels m_Pixels;
    std::shared_ptr<Prepared> m_Prepared;
    std::shared_ptr<Reductions> m_Reductions;
    unsigned m_Id = 0;
    bool m_Stale = true;
    bool m_HasReductions = false;
    // It is expected to be drawn small, so that its reduced copies are made ahead once it is sent.
    bool m_WantsReductions = false;
    // It has been drawn small before.
    bool m_DrawnSmall = false;
    // Of the pixels fetched ahead, those sent; the texture is drawn from once all of them are.
    int m_SentRows = 0;
    // The GPU has room for them, and none is sent yet.
    bool m_RoomMade = false;
    // The helper is making room for them, with the reduced copies or not.
    std::shared_ptr<const GlHelper::Job> m_RoomJob;
    bool m_RoomWithReductions = false;
    // Of the reduced copies, the rows sent, those of the half-size copy first.
    int m_ReducedRows = 0;
    bool m_RoomForReductions = false;
    std::int64_t m_LastDrawn = 0;
    std::int64_t m_KeptUntil = 0;
};

}  // namespace scoop
