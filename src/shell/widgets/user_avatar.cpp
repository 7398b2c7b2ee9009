/*
 * Loads a picture from a URL through the RemoteImage on the image's node, adding that component if
 * needed.
 */
#include "shell/widgets/user_avatar.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "foundation/images/remote_image.hpp"

namespace scoop {

void UserAvatar::LoadAvatar(const std::string& url) {
    image->GetNode().GetOrAdd<RemoteImage>().LoadImageFromURL(url, 6);
}

}  // namespace scoop
