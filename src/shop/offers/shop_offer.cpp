/*
 * Fills a pager with one card for each offer that the player may buy now, and moves through it by
 * index. UpdateUI builds the cards once; Reload sets first_load again to force a rebuild. The
 * other updates refresh existing cards and neither add nor remove any, so an offer that reaches
 * its purchase cap keeps its card until the next Reload.
 */
#include "shop/offers/shop_offer.hpp"

#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/widgets/dynamic_scroll_view.hpp"
#include "shop/offers/shop_offer_item.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop {
namespace {

// "Pack7" waits for world 7.
bool IsOfALaterWorld(const std::string& nameCode) {
    if (nameCode.find("Pack") == std::string::npos) return false;
    // Finding "Pack" ensures at least four characters, so substr cannot throw. With best world 6
    // "Pack7" is held back, and with 7 it is shown. A tail that is no number holds nothing back.
    const std::optional<int> world = StringUtils::ParseInt(nameCode.substr(4));
    return world && UserData::GetBestWorld() < *world;
}

}  // namespace

void ShopOffer::UpdateUI() {
    if (std::exchange(first_load, false)) {
        // Cards come first, because ScrollToItem limits its index by their number.
        BuildCards();
        ScrollToItem(0);
    }
    SetActive(!listOfferItems.empty());
}

void ShopOffer::Reload() {
    first_load = true;
    UpdateUI();
}

void ShopOffer::BuildCards() {
    if (!shopOfferPref) shopOfferPref = Template::Load("Prefabs/UI/Shop/ShopOfferItem");
    // The nodes and both lists are emptied together and filled in the same order, so one index
    // means the same card in listOfferItems and in the pager.
    MyUtils::ClearChildren(*offerHolder);
    listOfferItems.clear();
    dynamicScrollView->listItem.clear();
    for (const DBShopItem& item : DBHelper::GetListShopItemsByCategory(EnumName(m_ShopCategory))) {
        if (IsOfALaterWorld(item.name_code) || ShopUtils::IsAtPurchaseCap(item)) continue;
        auto& card = shopOfferPref.Instantiate<ShopOfferItem>(offerHolder.Get());
        card.SetShopItem(item);
        listOfferItems.push_back(card);
        dynamicScrollView->listItem.push_back(card.GetNode());
    }
}

void ShopOffer::UpdateOffers() {
    for (const auto& card : listOfferItems) card->OnlyUpdateUI();
}

void ShopOffer::UpdateAdState() {
    for (const auto& card : listOfferItems) card->UpdateUnlockAd();
}

void ShopOffer::ScrollToItem(int index) {
    // LastIndex is 0 for an empty list as well, so the bounds stay valid and both arrows are
    // hidden.
    selectedOfferIndex = std::clamp(index, 0, LastIndex());
    dynamicScrollView->ScrollToItem(selectedOfferIndex);
    btnLeft->SetActive(selectedOfferIndex > 0);
    btnRight->SetActive(selectedOfferIndex < LastIndex());
}

void ShopOffer::ClickNextOffer() {
    if (selectedOfferIndex < LastIndex()) NextOffer();
}

void ShopOffer::ClickPrevOffer() {
    if (selectedOfferIndex > 0) PrevOffer();
}

}  // namespace scoop
