#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"
#include "engine/rig/rig_data.hpp"

namespace scoop {

class Image;
class Rig;
class Text;

// What the cells of the making lists share. A cell only draws; whoever handles its tap reads the three flags.
class MaterialSlot : public Component {
public:
    int item_Index = 0;
    bool m_NeedWatchAds = false;
    bool m_NeedBuy = false;
    bool m_LockLevel = false;
    int m_BuyCost = 0;

    Ref<Node> m_SelectedPanel, m_AdsIcon, m_BuyPanel, m_LockPanel, m_Recommend, m_AvatarContainer;
    Ref<Text> m_PriceText, m_LevelText;
    Ref<Rig> m_AvatarAnim;

    void SetSelected(bool select);
    void SetPricePanel(bool enable, int price);
    void SetAdsLock(bool enable);
    void SetLockPanel(bool enable, int level);
    void SetRecommend(bool enable);
    void SetAvatar(bool enable, const RigData& data, const std::string& skinName);
    void InitializeAvatar(const RigData& data, const std::string& skinName);
};

// A material that is shown by its picture.
class IngredientItemSlot : public MaterialSlot {
public:
    std::function<void(int index, IngredientItemSlot& slot)> m_OnClickItemSlot;
    Ref<Image> m_SpriteIcon;

    void SetImage(const Picture& sprite);
    void OnClickItemSlot();
};

// A syrup, shown by a skin of its bottle.
class SiroItemSlot : public MaterialSlot {
public:
    std::function<void(int index, SiroItemSlot& slot)> m_OnClickItemSlot;
    Ref<Rig> m_SiroAnim;

    void SetImage(const std::string& skin);
    void OnClickItemSlot();
};

}  // namespace scoop
