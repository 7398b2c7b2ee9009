#pragma once

#include <string>

#include "data/enums/deco_item_type.hpp"
#include "engine/core/component.hpp"
#include "engine/core/placement.hpp"
#include "engine/render/picture.hpp"
#include "engine/rig/rig_data.hpp"

namespace scoop {

class Image;
class Rig;

// Draws one decoration so that it fills its node, whatever the size: the idling streamer in a skin, an idling pet, or
// the picture of a wall, a table or a food. It begins empty and takes no input.
class DecoPreview : public Component {
public:
    static DecoPreview& Build(Node& parent, const std::string& name, const Placement& placement);
    // The localised name: "Deco/skin_name_<code>" and so on.
    static std::string NameOf(DecoItemType type, const std::string& nameCode);

    Ref<Rig> m_CharacterAnimation, m_Pet;
    // The food picture is m_SpriteIcon; a wall shows cropped inside m_DecoMask.
    Ref<Image> m_DecoWall, m_DecoTable, m_SpriteIcon;
    Ref<Node> m_DecoMask;
    // The streamer's skeleton, loaded at the first skin shown.
    RigData loadedSkeletonData;

    // Shows that kind alone. Without an icon, a wall, table or food has the picture of its record.
    void Show(DecoItemType type, const std::string& nameCode, Picture icon = {});
    void Clear();

    // Each shows its kind alone; an empty name or picture changes nothing.
    void SetCharacterSkin(const std::string& name);
    void SetPet(const std::string& name);
    void SetDecoWall(const Picture& icon) { ShowPicture(*m_DecoWall, icon); }
    void SetDecoTable(const Picture& icon) { ShowPicture(*m_DecoTable, icon); }
    void SetDecoFood(const Picture& icon) { ShowPicture(*m_SpriteIcon, icon); }

private:
    void ShowPicture(Image& image, const Picture& icon);
    void ShowOnly(const Component& part);
};

}  // namespace scoop
