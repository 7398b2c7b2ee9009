#pragma once

#include "content/items/decorations.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class HomeCharacterAvatar;
class Image;

// The home screen's stage: the streamer at her table with her pet and a treat, before the wall. While it is visible it
// follows the player's equipped decorations.
class CharacterPanel : public Component {
public:
    Ref<HomeCharacterAvatar> characterAvatar;
    Ref<Image> m_Table;
    // It lies outside the panel, because the making screens stand before it too.
    Ref<Image> m_Wall;
    Ref<Node> m_TablePos, originalPos, decoPos;
    Ref<Node> m_PetContainer, m_FoodDecoContainer;

    // Back to the saved look: all of it, or one part.
    void ResetState();
    void ResetCharacter();
    void OnChangePet();
    void OnChangeFood();
    void OnChangeTable();
    void OnChangeWall();

    // These show an item without saving anything.
    void Preview(const DecoItemSO& item);
    void ChangeSkin(const SkinSO* skinData);
    void ChangePet(const PetSO* petData);
    void ChangeFood(const FoodDecoSO* foodData);
    void ChangeWall(const WallDecoSO* wallData);
    void ChangeTable(const TableDecoSO* tableData);

    void ResetToNormalState();
    void ToNormalState() { SlideTo(*originalPos); }
    // Raises the table clear of the decoration panel.
    void ToDecoState() { SlideTo(*decoPos); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SlideTo(const Node& marker);
};

}  // namespace scoop
