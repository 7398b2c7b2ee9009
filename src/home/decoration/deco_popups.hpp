#pragma once

#include <vector>

#include "data/records/deco_reward_show_item.hpp"
#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class AnimShowUI_Static;
class DecoPreview;
class Text;

// Asks before gold is spent on a decoration, and makes room when a rectangle advertisement shows with it.
class PopupConfirmBuyDeco : public SingletonPopup<PopupConfirmBuyDeco> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupConfirmBuyDeco";
    static PopupConfirmBuyDeco& getInstance() { return SingletonPopup::getInstance(kTemplate); }
    // Whether the player wants it.
    static Task<bool> ShowAsync(DecoItemType itemType, int id, int buy_price);

    Ref<DecoPreview> m_Preview;
    Ref<Text> m_BuyTxt, m_Price;
    int item_Index = 0;
    DecoItemType m_ItemType = DecoItemType::Skin;
    Ref<Node> m_RectTransformMainPopup, m_RectTransformPopup_PosNormal, m_RectTransformPopup_PosShowMRECBanner;

    void Hide() override;
    void ClickContinue() { Answer(true); }
    void Close() { Answer(false); }

private:
    void Ask(DecoItemType itemType, int id, int buy_price);
    void Answer(bool buy);

    Completion<bool> m_Answer;
};

// Celebrates new decorations, one after the other.
class PopupGetRewardDeco : public SingletonPopup<PopupGetRewardDeco> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupGetRewardDeco";
    static PopupGetRewardDeco& getInstance() { return SingletonPopup::getInstance(kTemplate); }
    // Done when the player has seen the last one.
    static Task<> ShowAsync(DecoItemType itemType, int id, bool isLimited) {
        return ShowAsync({{itemType, id, isLimited}});
    }
    static Task<> ShowAsync(std::vector<DecoRewardShowItem> listShow);

    Ref<DecoPreview> m_Preview;
    Ref<Node> m_PetContainer, m_Border, m_LimitedFrame, m_LimitedTag;
    Ref<Text> m_BuyTxt;
    Ref<AnimShowUI_Static> uiAnimation;

    void OnClickBtn();
    void Close();

private:
    void ShowCurrent();

    std::vector<DecoRewardShowItem> listShowItems;
    std::size_t currentIndex = 0;
    Completion<> m_Seen;
};

}  // namespace scoop
