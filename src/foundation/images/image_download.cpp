/*
 * Fetches a picture into the cache unless it is already there. The callback gets only a status;
 * the picture itself is read from the cache afterwards.
 */
#include "foundation/images/image_download.hpp"

#include <system_error>

#include "engine/core/log.hpp"
#include "foundation/images/image_cache.hpp"
#include "platform/http.hpp"

namespace scoop {

void ImageDownloadRequest::StartDownload() const {
    // The answer holds a copy of the request, because the one made in DownloadImage is a temporary
    // that may be gone when the response comes.
    const auto answer = [request = *this](const platform::HttpResponse& response) {
        if (request.dataCallback) request.dataCallback(response.Ok(), request.url, response.Ok() ? response.body : "");
    };
    if (url.empty())
        answer({});
    else
        platform::Http().Get(url, answer);
}

void ImageCacheLoader::CheckCacheOrDownload(const std::string& url, Callback callback) {
    // A hit requires a picture that decodes, so a damaged file is downloaded again. On a hit the
    // callback runs before this method returns.
    if (!MyUtils::LoadImageCache(url))
        DownloadImage(url, std::move(callback));
    else if (callback)
        callback(ImageCacheStatus::Loaded);
}

void ImageCacheLoader::DownloadImage(const std::string& url, Callback callback) {
    const auto store = [url, callback = std::move(callback)](bool success, const auto&, const std::string& body) {
        const std::optional<Bitmap> texture = success ? Bitmap::Decode(body) : std::nullopt;
        // LoadOk needs all three steps: a failed download, a body that does not decode or a failed
        // write each give LoadFail.
        const bool cached = texture && TryCache(*texture, url);
        if (callback) callback(cached ? ImageCacheStatus::LoadOk : ImageCacheStatus::LoadFail);
    };
    ImageDownloadRequest{url, store}.StartDownload();
}

bool ImageCacheLoader::TryCache(const Bitmap& texture, const std::string& url) {
    try {
        MyUtils::CacheImage(texture, url);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("A downloaded picture cannot be cached: {}", error.what());
        return false;
    }
}

}  // namespace scoop
