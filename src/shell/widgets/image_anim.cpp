/*
 * Switches between img and the nodes in anims by activating one side and deactivating the other.
 */
#include "shell/widgets/image_anim.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "shell/game_utils.hpp"

namespace scoop {

void ImageAnim::LoadImages(const std::string& fileName, const std::string& path) {
    img->SetActive(true);
    if (!path.empty()) img->picture = GameUtils::LoadImage(fileName, path);
    for (const Ref<Node>& anim : anims) anim->SetActive(false);
}

void ImageAnim::ShowAnim(const std::string& name) {
    img->SetActive(false);
    // With a name that matches none, nothing is shown, since img is already hidden.
    for (const Ref<Node>& anim : anims) anim->SetActive(anim->Name() == name);
}

}  // namespace scoop
