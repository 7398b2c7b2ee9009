/*
 * Turns an address into a picture on a node: images go through the cache, while sprites download
 * every time. An image request takes a number and puts the original picture back, then reaches
 * Show either within the call or from the download's answer. That answer is dropped when a newer
 * request has taken the next number.
 */
#include "foundation/images/remote_image.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/world/sprite.hpp"
#include "foundation/images/image_cache.hpp"
#include "foundation/images/image_download.hpp"

namespace scoop {

namespace {

// Without its last column and its top row.
Bitmap Trimmed(const Bitmap& texture) {
    // The lower limit of 1 keeps a picture that is one pixel wide or high from becoming empty; 64
    // by 64 becomes 63 by 63.
    return texture.Cropped({Vec2(0), Vec2(std::max(texture.width - 1, 1), std::max(texture.height - 1, 1))});
}

}  // namespace

void RemoteImage::LoadImageFromURL(const std::string& url, int minSize, Callback callback, bool inheritBorder) {
    // This outdates a download under way even when the new request is answered from the cache or
    // has no address.
    ++m_LastRequest;
    m_Callback = std::move(callback);
    m_InheritBorder = inheritBorder;
    RememberOrigin();
    if (Image* image = GetNode().Get<Image>(); image && m_OriginSprite && *m_OriginSprite)
        image->picture = *m_OriginSprite;

    if (url.empty())
        Show(std::nullopt);
    else if (const std::optional<Bitmap> cached = MyUtils::LoadImageCache(url))
        Show(cached);
    else
        Download(url, minSize);
}

void RemoteImage::LoadImageFromCache(const std::string& url) {
    RememberOrigin();
    if (const std::optional<Bitmap> cached = MyUtils::LoadImageCache(url)) Show(cached);
}

void RemoteImage::RememberOrigin() {
    // Only the first call stores anything, so a downloaded picture is never taken for the
    // original.
    if (m_OriginSprite) return;
    const Image* image = GetNode().Get<Image>();
    m_OriginSprite = image ? image->picture : Picture();
}

void RemoteImage::Download(const std::string& url, int minSize) {
    const auto receive = [self = Ref<RemoteImage>(this), request = m_LastRequest, minSize](
                             bool success, const std::string& address, const std::string& body) {
        std::optional<Bitmap> texture = success ? Bitmap::Decode(body) : std::nullopt;
        // With a minSize of 100, a picture of 120 by 40 passes, while one of 90 by 90 counts as a
        // failed download and is not cached.
        if (texture && std::max(texture->width, texture->height) < minSize) texture.reset();
        if (texture) ImageCacheLoader::TryCache(*texture, address);
        if (self && self->m_LastRequest == request) self->Show(texture);
    };
    ImageDownloadRequest{url, receive}.StartDownload();
}

void RemoteImage::Show(const std::optional<Bitmap>& texture) {
    if (texture) {
        Image* image = GetNode().Get<Image>();
        if (!image) return;
        // The borders must be read before the next line replaces the picture that has them.
        const Insets borders = m_InheritBorder && image->picture ? image->picture.Borders() : Insets();
        image->picture = Picture::FromBitmap(Trimmed(*texture), borders);
    }
    // A copy, because the callback may ask for another picture.
    if (const Callback callback = m_Callback) callback(texture.has_value());
}

void RemoteSprite::Start() {
    const auto receive = [this](bool success, const std::string&, const std::string& body) {
        if (std::optional<Bitmap> texture = success ? Bitmap::Decode(body) : std::nullopt)
            GetNode().Require<Sprite>().picture = Picture::FromBitmap(std::move(*texture));
    };
    ImageDownloadRequest{url, Guard(receive)}.StartDownload();
}

}  // namespace scoop
