/*
 * Keeps one child for each kind of decoration and switches between them, so that at most one is
 * active. Build creates them all and ends with Clear. Show clears first and then sends the item to
 * a rig or an image, and each setter ends in ShowOnly once it has something to draw. An item that
 * cannot be found therefore leaves the preview empty after Show, while a direct setter given an
 * empty name or picture leaves the last one in place.
 */
#include "shell/items/deco_preview.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/render/effects.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// A wall is a whole backdrop, so it is cropped to an outlined swatch.
Image& BuildSwatch(Node& parent, Ref<Node>& mask) {
    Image& outline = kit::Panel(parent, "Wall", Stretch(), "rounded", kit::kPlum);
    // The inset of 3 lets the outline show as a rim around the shape.
    Image& shape = kit::Panel(outline, "Shape", Stretch(3), "rounded", kit::kCream);
    shape.patternScale = 0.85f;
    // The mask goes on the shape, not the outline, so the picture is cut to the rounded form
    // inside the rim.
    shape.GetNode().Add<Mask>();
    mask = shape.GetNode();
    Node& picture = shape.GetNode().AddChild("Picture");
    // ShowPicture looks for this fitter and gives it the proportions of each new picture.
    picture.Add<AspectRatioFitter>();
    return picture.Add<Image>();
}

}  // namespace

DecoPreview& DecoPreview::Build(Node& parent, const std::string& name, const Placement& placement) {
    Node& root = parent.AddChild(name, placement);
    auto& preview = root.Add<DecoPreview>();
    preview.m_CharacterAnimation = BuildStreamerBust(root, "Character", Stretch());
    preview.m_Pet = BuildFittedRig(root, "Pet", Stretch(), kPetBounds);
    preview.m_DecoWall = BuildSwatch(root, preview.m_DecoMask);
    preview.m_DecoTable = kit::Icon(root, "Table", Stretch());
    preview.m_SpriteIcon = kit::Icon(root, "Food", Stretch());
    preview.Clear();
    return preview;
}

std::string DecoPreview::NameOf(DecoItemType type, const std::string& nameCode) {
    return LanguageUtils::GetLocalizeShort(StringUtils::ToLower(EnumName(type)) + "_name_" + nameCode,
                                           LanguageCategory::Deco);
}

void DecoPreview::Show(DecoItemType type, const std::string& nameCode, Picture icon) {
    Clear();
    if (type == DecoItemType::Skin) return SetCharacterSkin(nameCode);
    if (type == DecoItemType::Pet) return SetPet(nameCode);
    // The record is looked up only when the caller brought no icon. If it is not found either,
    // ShowPicture returns early and the preview stays cleared.
    if (!icon)
        if (const DecoItemSO* item = GameResourceManager::getInstance().FindDecoItem(type, nameCode))
            icon = item->Icon();
    // Kinds other than wall and table end up in the food picture.
    ShowPicture(type == DecoItemType::Wall    ? *m_DecoWall
                : type == DecoItemType::Table ? *m_DecoTable
                                              : *m_SpriteIcon,
                icon);
}

void DecoPreview::Clear() {
    for (Node* kind : GetNode().Children()) kind->SetActive(false);
}

void DecoPreview::SetCharacterSkin(const std::string& name) {
    if (name.empty()) return;
    if (!loadedSkeletonData) loadedSkeletonData = LoadStreamerRig();
    // Data is set only when it differs, so a change of skin keeps the skeleton and its running
    // animation.
    if (m_CharacterAnimation->Data() != loadedSkeletonData) m_CharacterAnimation->SetData(loadedSkeletonData);
    ShowIdleStreamer(*m_CharacterAnimation, name);
    ShowOnly(*m_CharacterAnimation);
}

void DecoPreview::SetPet(const std::string& name) {
    if (name.empty()) return;
    const RigData pet = RigData::Find("Animation/Pet/" + name);
    // Unlike an empty name, an unknown pet clears the preview, so that the previous pet is not
    // taken for this one.
    if (!pet) return Clear();
    // Showing the same pet again lets its idle animation run on instead of starting over.
    if (pet != m_Pet->Data()) {
        m_Pet->SetData(pet);
        m_Pet->SetAnimation(0, "idle", true);
    }
    ShowOnly(*m_Pet);
}

void DecoPreview::ShowPicture(Image& image, const Picture& icon) {
    if (!icon) return;
    image.picture = icon;
    // Width over height: a picture of 200 by 100 gives 2. Images without a fitter skip this.
    if (auto* cover = image.GetNode().Get<AspectRatioFitter>()) cover->aspectRatio = icon.Size().x / icon.Size().y;
    ShowOnly(image);
}

void DecoPreview::ShowOnly(const Component& part) {
    // The part may lie deeper than the child that is switched, as the wall's picture and the rigs
    // do, so the test is which child contains it.
    for (Node* kind : GetNode().Children()) kind->SetActive(part.GetNode().IsWithin(*kind));
}

}  // namespace scoop
