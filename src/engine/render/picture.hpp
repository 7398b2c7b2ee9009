#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace scoop {

struct Bitmap;
struct PictureData;

// A cheap, shared handle to a picture; false when empty. Its texture is loaded when it is first drawn.
class Picture {
public:
    Picture() = default;

    // By resource path, such as "Images/UI/icon_exp". A missing one is logged as an error and is empty.
    static Picture Load(std::string_view path);
    // The same without the error, for pictures that may be absent.
    static Picture Find(std::string_view path);
    // The pictures in and below a folder, sorted by path.
    static std::vector<Picture> LoadAll(std::string_view folder);
    // One pixel is one unit, and the origin is the centre.
    static Picture FromBitmap(Bitmap bitmap, Insets borders = {});

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Path() const;
    // The path's last word.
    std::string Name() const;
    // In design units.
    Vec2 Size() const;
    // The picture's box around its origin, y upward.
    Rect Bounds() const;
    Insets Borders() const;
    // The pixels of a picture made from a bitmap; otherwise null.
    const Bitmap* Pixels() const;
    // A copy of any picture's pixels, decoded afresh; for use outside the renderer.
    Bitmap ReadPixels() const;
    const PictureData* Data() const { return m_Data.get(); }

    // Hears of each picture as it is drawn, for tools that find out what a screen shows; none to stop.
    static void OnDrawn(std::function<void(const Picture&)> listener);

private:
    explicit Picture(std::shared_ptr<const PictureData> data) : m_Data(std::move(data)) {}

    std::shared_ptr<const PictureData> m_Data;
};

}  // namespace scoop
