/*
 * Creates, decodes, encodes and resamples pictures held as plain RGBA bytes. Decoding first reads
 * the size from the header and refuses what is too large, then sends PNG to libpng and JPEG
 * through an SDL surface. Encoding goes the other way, with a surface laid over the bitmap's
 * pixels and a sink that gathers the output in a string. Pixel access counts rows from the bottom
 * although they are stored from the top, so it all goes through one offset function that flips and
 * checks the coordinates.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <png.h>

#include <glm/glm.hpp>
#include <mutex>

#include "engine/core/frame_profile.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/gl/polygon.hpp"

namespace scoop {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The codecs start themselves on first use, but not safely from two threads at once.
void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// A surface over the bitmap's own pixels.
Surface View(const Bitmap& bitmap) {
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface and keep
    // its vector unchanged meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    if (bitmap.pixels.empty()) return {};
    StartCodecs();
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // The sink only ever appends, so a seek moves nothing and answers with the end, which is also
    // the right answer when a codec asks for its position.
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The temporary surface lives until the end of this full expression, long enough for the
    // codec.
    if (save(View(bitmap).get(), &sink) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

// Bytes beyond the end are left out rather than read, so a truncated header gives a smaller number
// or 0. The bytes 01 02 give 258; the cast keeps bytes above 127 from extending their sign.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// The longer side that the header claims, read first so that a few bytes cannot ask for gigabytes; 0 if there is none.
std::uint32_t ClaimedSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // Each JPEG segment is a two-byte marker and a length that counts its own two bytes but not
    // the marker: a length of 16 moves on by 18. The frame header holds the height at 5 and the
    // width at 7.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return 0;
}

// PNG is read straight into the bitmap's pixels, which a large atlas would otherwise need twice over while it is copied
// out of a surface.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // The format must be set between the two calls, because the buffer's size is worked out from
    // it: 10 by 4 pixels take 160 bytes.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        throw std::out_of_range("a pixel outside the bitmap");
    // In a bitmap 10 wide and 4 high, (2, 0) lies in the last stored row: (3 * 10 + 2) * 4 = 128.
    return (static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width + x) * 4;
}

std::uint32_t ToBytes(Color color) {
    // Adding a half before the cut to whole bytes rounds to the nearest: 0.5 becomes 128. The
    // bytes stay in the order r, g, b, a in memory, whatever the machine's byte order.
    const glm::u8vec4 bytes(glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
    return std::bit_cast<std::uint32_t>(bytes);
}

// The mean over an area, weighted by alpha so that clear pixels lend no colour.
Color Mean(const Bitmap& bitmap, const Rect& area) {
    Color sum = kClear;
    float total = 0;
    for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) {
            const Vec2 shared = Intersection(area, {Vec2(x, y), Vec2(x + 1, y + 1)}).Size();
            const Color color = bitmap.At(x, y);
            // Colour is summed times alpha and area, so sum.a gathers the same weight. An opaque
            // red and a clear pixel of equal area give a sum of (1, 0, 0, 1) over a total of 2:
            // still pure red, at alpha 0.5.
            sum = sum + color.WithAlpha(1) * (color.a * shared.x * shared.y);
            total += shared.x * shared.y;
        }
    }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / total) : kClear;
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    if (width <= 0 || height <= 0) return {};
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    if (color != kClear) SDL_memset4(bitmap.pixels.data(), ToBytes(color), bitmap.pixels.size() / 4);
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const FrameProfile::Scope decoding(FrameProfile::Part::Decoding);
    const std::uint32_t side = ClaimedSide(bytes);
    if (side == 0 || side > kLongestSide) return std::nullopt;
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    StartCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // A failed conversion leaves the surface null, so the check below covers it as well as a
    // failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        // SDL keeps the error in memory of the thread's own, which it frees at the end of its own threads only.
        if (!Workers::OnMainThread()) SDL_TLSCleanup();
        return std::nullopt;
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {first, first + std::ptrdiff_t{4} * surface->w * surface->h}};
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
    const std::uint32_t bytes = ToBytes(color);
    std::memcpy(&pixels[OffsetOf(*this, x, y)], &bytes, sizeof bytes);
}

Bitmap Bitmap::Cropped(const Rect& area) const {
    const Rect inside = Intersection(area, {Vec2(0), Vec2(width, height)});
    // Written as a negation so that NaN is turned away too. A sliver that rounds to no pixels
    // passes here, but Filled then returns an empty bitmap and the loop does not run.
    if (!(inside.Width() > 0 && inside.Height() > 0)) return {};
    const glm::ivec2 low(glm::round(inside.min));
    const glm::ivec2 size = glm::ivec2(glm::round(inside.max)) - low;
    Bitmap part = Filled(size.x, size.y, kClear);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&pixels[OffsetOf(*this, low.x, low.y + y)], part.width * 4, &part.pixels[OffsetOf(part, 0, y)]);
    return part;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized = Filled(newWidth, newHeight, kClear);
    if (pixels.empty() || resized.pixels.empty()) return resized;
    const Rect whole{Vec2(0), Vec2(width, height)};
    const Vec2 step = whole.max / Vec2(newWidth, newHeight);
    // A window of at least one pixel makes enlarging interpolate.
    const Vec2 window = glm::max(step, Vec2(1));
    // Each new pixel averages the window around its centre in the old picture, cut to the picture
    // so that At is never asked beyond it. Enlarging 4 pixels to 8, pixel 1 has its centre at 0.75
    // and its window from 0.25 to 1.25: three quarters of pixel 0 and one quarter of pixel 1.
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            resized.Set(x, y, Mean(*this, Intersection(whole, Rect::Around((Vec2(x, y) + 0.5f) * step, window))));
    return resized;
}

}  // namespace scoop
