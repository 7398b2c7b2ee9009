#pragma once

#include <functional>
#include <string>

#include "engine/render/bitmap.hpp"

namespace scoop {

// One GET of a picture's bytes. The request object need not outlive StartDownload.
struct ImageDownloadRequest {
    std::string url;
    // The body is empty after a failure. An empty address fails at once.
    std::function<void(bool success, const std::string& url, const std::string& body)> dataCallback;

    void StartDownload() const;
};

enum class ImageCacheStatus { Loaded, LoadOk, LoadFail };

// Sees to it that a picture is in the cache. Bytes that are no picture are a failure and are never cached.
struct ImageCacheLoader {
    using Callback = std::function<void(ImageCacheStatus)>;

    static void CheckCacheOrDownload(const std::string& url, Callback callback);
    static void DownloadImage(const std::string& url, Callback callback);
    // Warns and gives false when the cache cannot be written.
    static bool TryCache(const Bitmap& texture, const std::string& url);
};

}  // namespace scoop
