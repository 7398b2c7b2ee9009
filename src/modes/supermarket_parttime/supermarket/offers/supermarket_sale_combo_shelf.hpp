#pragma once

#include "modes/supermarket_parttime/supermarket/offers/supermarket_combo_item.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_item.hpp"

namespace scoop {

// The day's offers: three products on sale and two combos, drawn once a calendar day and kept in the save.
class SupermarketSaleComboShelf : public Component {
public:
    SupermarketSaleComboConfigSO config;
    std::vector<Ref<SupermarketSaleItem>> m_SaleItemList;
    std::vector<Ref<SupermarketComboItem>> m_ComboItemList;

    SupermarketSaleComboShelf& SetOnClickItemHandler(const ClickSupermarketStoreItem& buy);
    // Kept for the products that an advertisement pays for; the shelf itself sells none.
    SupermarketSaleComboShelf& SetAdHandlers(CheckFreeSlotSupermarketStoreItem checkCanBuyAds,
                                             CheckCanBuyAdsSupermarketStoreItem onBuyAds);
    SupermarketSaleComboShelf& SetItemToBuyObject(BasketSlots slots);
    SupermarketSaleComboShelf& SetRegisterSaleItemHandler(const RegisterDiscount& registerDiscount);
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void InitShelf();
    void CheckAndResetShelf();
    void ResetShelf();
    // Also when the stored day cannot be read.
    bool IsNewDay() const;
    void GenerateNewSaleComboItems();
    void LoadTodaySaleComboItems();
    int CountFreeSlot() const { return CountFreeSlots(m_ItemToBuyObject); }

private:
    // An empty code hides the view.
    void ShowSale(SupermarketSaleItem& view, const std::string& code);
    void ShowCombo(SupermarketComboItem& view, const std::string& code);

    bool _isInitialized = false;
    BasketSlots m_ItemToBuyObject;
    ClickSupermarketStoreItem m_OnClickItem;
    CheckFreeSlotSupermarketStoreItem m_CheckCanBuyAds;
    CheckCanBuyAdsSupermarketStoreItem m_OnBuyAds;
    RegisterDiscount m_RegisterSaleItem;
};

}  // namespace scoop
