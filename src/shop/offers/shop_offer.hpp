#pragma once

#include "data/game_enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace scoop {

class DynamicScrollView;
class ShopOfferItem;

// The offers of one category, a card at a time. It is hidden while it has none.
class ShopOffer : public Component {
public:
    GameEnums::ShopCategory m_ShopCategory = GameEnums::ShopCategory::Offers;
    Ref<Node> offerHolder, btnLeft, btnRight;
    Template shopOfferPref;
    Ref<DynamicScrollView> dynamicScrollView;

    std::vector<Ref<ShopOfferItem>> listOfferItems;
    int selectedOfferIndex = 0;

    // Builds the cards the first time.
    void UpdateUI();
    // Builds them again, whichever row has changed.
    void UpdateUI(const std::string& name_code) { Reload(); }
    void Reload();
    void UpdateOffers();
    void UpdateAdState();

    // An index beyond either end gives the card at that end.
    void ScrollToItem(int index);
    void NextOffer() { ScrollToItem(selectedOfferIndex + 1); }
    void PrevOffer() { ScrollToItem(selectedOfferIndex - 1); }
    void ClickNextOffer();
    void ClickPrevOffer();

private:
    void BuildCards();
    int LastIndex() const { return std::max(0, static_cast<int>(listOfferItems.size()) - 1); }

    bool first_load = true;
};

}  // namespace scoop
