#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/item_reward_data.hpp"
#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class DecoPreview;
class Image;
class Text;

// The cell that shows one line of a reward, 140 x 140 unless its grid says otherwise. A tap runs the owner's action, or
// else opens the line's tooltip.
class ItemReward : public Component {
public:
    using ClickAction = std::function<void(ItemReward&)>;

    static constexpr Vec2 kSize{140, 140};

    // Replaces the grid's children with a cell for each line.
    static std::vector<ItemReward*> FillGrid(Node& grid, const std::vector<ItemRewardData>& lines,
                                             bool hideCount = false, const ClickAction& onClick = {});

    Ref<Image> imageReward, normalBg;
    Picture bg_common, bg_uncommon, bg_rare, bg_epic, bg_legendary, bg_mythical, bg_exalted;
    Ref<Text> txtCount;
    Ref<Node> bgTextCount, icon_gold, icon_ruby, icon_stamina, icon_RemoveAds, checkIcon;
    Ref<DecoPreview> decoPreview;
    ClickAction OnClickAction;
    bool is_max_reward = false;
    ItemRewardData data;

    // The line is copied, so normalise a configured one first.
    void SetData(const ItemRewardData& pData);
    void UpdateUI();
    // Grows from nothing after the delay, also while the game is paused.
    void PopIn(float delay);
    // Also shows it.
    Picture GetBgRaritySprite(int rarity);
    void ShowBPBG();
    void ShowChecked(bool is_show);
    // Empty when there is nothing to tell.
    std::string GetInfo() const;
    std::string GetNameTitle() const { return data.GetRewardName(); }
    void ShowInfo();
    void ClickItem();

private:
    void DrawKind();
};

}  // namespace scoop
