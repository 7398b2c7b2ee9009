#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.hpp"

// Pictures kept on the device as PNG files, a download under the MD5 of its address. A file that is missing, unreadable
// or damaged reads as none.
namespace scoop::MyUtils {

// Gives the file's path. Throws when it cannot be written.
std::string SaveTextureToFile(const Bitmap& texture, const std::string& fileName);
std::optional<Bitmap> GetTextureFromFile(const std::string& fileName);
void CacheImage(const Bitmap& texture, const std::string& url);
std::optional<Bitmap> LoadImageCache(const std::string& url);
void ClearAllCachedImages();

}  // namespace scoop::MyUtils
