#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace scoop {

// Pixels in memory: RGBA with straight alpha, the top row first.
struct Bitmap {
    // Larger pictures are not decoded.
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, Color color);
    // Reads PNG or JPEG; none for bytes that are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    // Like the screen, these count from the bottom left corner.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    Bitmap Cropped(const Rect& area) const;
    Bitmap Resized(int newWidth, int newHeight) const;
};

}  // namespace scoop
