/*
 * Stores pictures as PNG files in one folder and reads them back. Downloads go through the same
 * two file functions, with the MD5 of the address as the name, so caching an address again
 * replaces its picture.
 */
#include "foundation/images/image_cache.hpp"

#include "foundation/simple_log.hpp"
#include "foundation/utils/digest_utils.hpp"
#include "foundation/utils/file_utils.hpp"
#include "platform/files.hpp"

namespace scoop::MyUtils {

namespace {

std::string PathOf(const std::string& fileName) { return GetFilePath("CachedImages", fileName); }

}  // namespace

std::string SaveTextureToFile(const Bitmap& texture, const std::string& fileName) {
    std::string path = PathOf(fileName);
    // Writing atomically keeps a reader from meeting a half-written picture.
    platform::WriteFileAtomically(path, texture.EncodePng());
    return path;
}

std::optional<Bitmap> GetTextureFromFile(const std::string& fileName) {
    try {
        const std::optional<std::string> bytes = platform::ReadFile(PathOf(fileName));
        // A missing file gives none without a warning; a read that throws is logged and also gives
        // none.
        return bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    } catch (const std::system_error& error) {
        Log::Warning("A cached picture cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void CacheImage(const Bitmap& texture, const std::string& url) { SaveTextureToFile(texture, Md5Sum(url)); }

std::optional<Bitmap> LoadImageCache(const std::string& url) {
    // The query may hold an access token.
    Log::Info("Load image cache: {} from file: {}", url.substr(0, url.find('?')), PathOf(Md5Sum(url)));
    return GetTextureFromFile(Md5Sum(url));
}

void ClearAllCachedImages() {
    SimpleLog::Log("Delete all cached images: " + PathOf(""));
    // A folder that does not exist is no error, but a failed removal throws to the caller.
    std::filesystem::remove_all(PathOf(""));
}

}  // namespace scoop::MyUtils
