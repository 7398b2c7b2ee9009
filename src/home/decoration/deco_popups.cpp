/*
 * Holds two popups that callers can await: one asks whether to buy a decoration, the other
 * presents gained decorations in turn. Their static ShowAsync methods prepare a fresh completion
 * and return its task, and the buttons complete it later. Both draw the item through Present,
 * which also supplies its name for the text.
 */
#include "home/decoration/deco_popups.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/popup/ad_room.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Gives the item's name, which is empty if there is no such item.
std::string Present(DecoPreview& preview, const DecoItemSO* item) {
    if (!item) return {};
    preview.Show(item->type, item->NameCode());
    return DecoPreview::NameOf(item->type, item->NameCode());
}

}  // namespace

Task<bool> PopupConfirmBuyDeco::ShowAsync(DecoItemType itemType, int id, int buy_price) {
    PopupConfirmBuyDeco& popup = getInstance();
    // A completion serves one question, so a new one replaces that of the previous opening before
    // its task is handed out.
    popup.m_Answer = {};
    popup.Ask(itemType, id, buy_price);
    return popup.m_Answer.GetTask();
}

void PopupConfirmBuyDeco::Ask(DecoItemType itemType, int id, int buy_price) {
    Show();
    m_ItemType = itemType;
    item_Index = id;
    const DecoItemSO* item = GameResourceManager::getInstance().GetDecoItem(itemType, id);
    if (item) m_Price->SetText(std::to_string(buy_price));
    const std::string question = LanguageUtils::GetLocalizeString(
        "purchase_item_decor", "Do you want to purchase {value}?", LanguageCategory::Deco);
    // If there is no such item, Present gives an empty name and the placeholder simply disappears
    // from the question.
    m_BuyTxt->SetText(StringUtils::Replace(question, "{value}", Present(*m_Preview, item)));

    MakeRoomForAd("PopupConfirmBuyDeco", *m_RectTransformMainPopup, *m_RectTransformPopup_PosNormal,
                  *m_RectTransformPopup_PosShowMRECBanner);
}

void PopupConfirmBuyDeco::Hide() {
    SingletonPopup::Hide();
    // The banner belongs to this popup, so it goes away with either answer.
    TravinAdUtils::HideMRECBanner();
}

void PopupConfirmBuyDeco::Answer(bool buy) {
    // The popup is hidden before the answer is delivered, so code that resumes on it can open
    // another popup at once.
    Hide();
    m_Answer.Complete(buy);
}

Task<> PopupGetRewardDeco::ShowAsync(std::vector<DecoRewardShowItem> listShow) {
    PopupGetRewardDeco& popup = getInstance();
    popup.Show();
    popup.m_Seen = {};
    popup.listShowItems = std::move(listShow);
    popup.currentIndex = 0;
    // The task is taken before the first item is shown, because an empty list makes ShowCurrent
    // close and complete straight away.
    Task<> seen = popup.m_Seen.GetTask();
    popup.ShowCurrent();
    return seen;
}

void PopupGetRewardDeco::ShowCurrent() {
    // With two items, the first click moves the index to 1 and shows the second. The next click
    // makes it 2, which closes the popup and completes the task.
    if (currentIndex >= listShowItems.size()) return Close();
    const DecoRewardShowItem& shown = listShowItems[currentIndex];
    const DecoItemSO* item = GameResourceManager::getInstance().GetDecoItem(shown.type, shown.id);
    uiAnimation->StartAnim(true);
    SoundConfig::getInstance().PlaySoundSuccess();
    m_BuyTxt->SetText(Present(*m_Preview, item));

    // A pet is there in person, with its tricks.
    const bool isPet = shown.type == DecoItemType::Pet;
    m_Preview->SetActive(!isPet);
    // Clears the pet of the previous item, which would otherwise stay beside the new one or behind
    // a different kind.
    MyUtils::RemoveAllChildrenObject(*m_PetContainer);
    if (isPet && item) GameResourceManager::GetPetObject(item->NameCode(), m_PetContainer.Get());

    // Limited walls, tables and food get the limited frame. Pets and skins keep the plain border
    // even when they are limited.
    const bool framed = shown.isLimited && !isPet && shown.type != DecoItemType::Skin;
    m_LimitedFrame->SetActive(framed);
    m_LimitedTag->SetActive(framed);
    m_Border->SetActive(!framed);
}

void PopupGetRewardDeco::OnClickBtn() {
    ++currentIndex;
    ShowCurrent();
}

void PopupGetRewardDeco::Close() {
    Hide();
    m_Seen.Complete();
}

}  // namespace scoop
