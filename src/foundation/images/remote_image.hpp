#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// Shows a picture from the network, through the cache, in the image on its node. While it loads, and after a failure,
// the image shows the picture that it was built with. Only the last request counts: an earlier one's answer is cached,
// but neither shown nor reported.
class RemoteImage : public Component {
public:
    using Callback = std::function<void(bool shown)>;

    // A download is refused when both its sides are below minSize. With inheritBorder it takes over the nine-slice
    // borders of the picture that it replaces.
    void LoadImageFromURL(const std::string& url, int minSize = 0, Callback callback = {}, bool inheritBorder = false);
    void LoadImageFromCache(const std::string& url);

    void Start() override { RememberOrigin(); }

private:
    void RememberOrigin();
    void Download(const std::string& url, int minSize);
    // Reports a failure when there is no texture.
    void Show(const std::optional<Bitmap>& texture);

    std::optional<Picture> m_OriginSprite;
    bool m_InheritBorder = false;
    Callback m_Callback;
    int m_LastRequest = 0;
};

// Gives the sprite on its node the picture at an address, once, when it starts. A failure changes nothing.
class RemoteSprite : public Component {
public:
    std::string url;

    void Start() override;
};

}  // namespace scoop
