/*
 * Draws the day's offers at random from the config, keeps their name codes and the date in the
 * save, and fills the views from those codes. Initialize does this once, drawing on a new day and
 * loading the stored codes otherwise. Later the views call ResetShelf after a purchase, which
 * draws again if the date has moved on. A fresh draw is stored first and then shown by the same
 * loading step as an older one.
 */
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_shelf.hpp"

#include "content/config/my_firebase.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/core/random.hpp"
#include "foundation/simple_log.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"

namespace scoop {
namespace {

using Codes = std::vector<std::string>;

constexpr char kDayKey[] = "sm_sale_combo_shelf_last_date";
constexpr std::size_t kSalesPerDay = 3;
constexpr std::size_t kCombosPerDay = 2;

// The list is taken by value, so the shuffle leaves the config's order alone. Cutting a shuffled
// list picks no entry twice, and a list shorter than count is used whole: two candidates for three
// places give two.
Codes Draw(Codes candidates, std::size_t count) {
    Random::Shuffle(candidates);
    candidates.resize(std::min(count, candidates.size()));
    return candidates;
}

// A missing list or an index past its end gives an empty code, which hides the view. With two
// stored sale codes, the third view asks for index 2 and gets an empty one.
std::string CodeAt(const std::optional<Codes>& codes, std::size_t index) {
    return codes && index < codes->size() ? (*codes)[index] : "";
}

}  // namespace

// The handler is copied into the views that are in the lists now, so the lists must be filled
// before this call.
SupermarketSaleComboShelf& SupermarketSaleComboShelf::SetOnClickItemHandler(const ClickSupermarketStoreItem& buy) {
    m_OnClickItem = buy;
    for (const auto& view : m_SaleItemList) view->m_OnClickItem = buy;
    for (const auto& view : m_ComboItemList) view->m_OnClickItem = buy;
    return *this;
}

SupermarketSaleComboShelf& SupermarketSaleComboShelf::SetAdHandlers(CheckFreeSlotSupermarketStoreItem checkCanBuyAds,
                                                                    CheckCanBuyAdsSupermarketStoreItem onBuyAds) {
    m_CheckCanBuyAds = std::move(checkCanBuyAds);
    m_OnBuyAds = std::move(onBuyAds);
    return *this;
}

SupermarketSaleComboShelf& SupermarketSaleComboShelf::SetItemToBuyObject(BasketSlots slots) {
    m_ItemToBuyObject = std::move(slots);
    return *this;
}

SupermarketSaleComboShelf& SupermarketSaleComboShelf::SetRegisterSaleItemHandler(
    const RegisterDiscount& registerDiscount) {
    m_RegisterSaleItem = registerDiscount;
    for (const auto& view : m_SaleItemList) view->m_RegisterSaleItem = registerDiscount;
    return *this;
}

void SupermarketSaleComboShelf::Initialize() {
    // The exchange sets the flag and returns its old value, so the first call sets up the shelf
    // and later calls do nothing.
    if (!std::exchange(_isInitialized, true)) InitShelf();
}

void SupermarketSaleComboShelf::InitShelf() {
    if (IsNewDay())
        GenerateNewSaleComboItems();
    else
        LoadTodaySaleComboItems();
}

void SupermarketSaleComboShelf::CheckAndResetShelf() {
    if (IsNewDay()) GenerateNewSaleComboItems();
}

void SupermarketSaleComboShelf::ResetShelf() {
    // The day is checked first, so that the views are reset with the new offers if there are any.
    CheckAndResetShelf();
    for (const auto& view : m_SaleItemList) view->ResetItem();
    for (const auto& view : m_ComboItemList) view->ResetItem();
}

bool SupermarketSaleComboShelf::IsNewDay() const {
    const std::optional<DateTime> drawn = DateTime::Parse(UserData::GetDataString(kDayKey));
    // Only a later date counts as new. If the clock is set back, from the 10th to the 9th for
    // example, the stored offers stay.
    return !drawn || DateTime::Today() > *drawn;
}

void SupermarketSaleComboShelf::GenerateNewSaleComboItems() {
    Codes combos;
    for (const SMComboData& combo : config.listComboItems) combos.push_back(combo.name_code);
    // The draw is stored before the date, because writing the date is what saves. In the other
    // order, the new date could be saved with the old offers. Combos are kept by name code, so
    // their contents are read from the config at each load.
    DBHelper::Progress().supermarket_sale_combo = {Draw(config.listSaleItems, kSalesPerDay),
                                                   Draw(combos, kCombosPerDay)};
    // This saves the draw too.
    UserData::SetDataString(kDayKey, DateTime::Today().ToString());
    LoadTodaySaleComboItems();
}

void SupermarketSaleComboShelf::LoadTodaySaleComboItems() {
    const SMSaleCombo& today = DBHelper::Progress().supermarket_sale_combo;
    for (std::size_t i = 0; i < m_SaleItemList.size(); ++i)
        ShowSale(*m_SaleItemList[i], CodeAt(today.sale_item_name_codes, i));
    for (std::size_t i = 0; i < m_ComboItemList.size(); ++i)
        ShowCombo(*m_ComboItemList[i], CodeAt(today.combo_name_codes, i));
}

void SupermarketSaleComboShelf::ShowSale(SupermarketSaleItem& view, const std::string& code) {
    // A stored code counts only while the config still lists it and the product exists. Otherwise
    // the view is hidden, and an error is logged unless the code was empty.
    const SMItemSO* product = std::ranges::count(config.listSaleItems, code) > 0 ? FindProduct(code) : nullptr;
    view.SetActive(product != nullptr);
    if (!product) {
        if (!code.empty()) SimpleLog::LogError("Item with name code " + code + " not found in sale items list.");
        return;
    }
    view.SetItemData(product).SetSalePercent(
        MyFirebase::GetRemoteConfigFloat("cf_sale_discount_percent", config.saleDiscountPercent));
    view.m_OnCheckRefill = Guard([this] { ResetShelf(); });
}

void SupermarketSaleComboShelf::ShowCombo(SupermarketComboItem& view, const std::string& code) {
    const auto combo = std::ranges::find(config.listComboItems, code, &SMComboData::name_code);
    if (combo == config.listComboItems.end()) {
        if (!code.empty()) SimpleLog::LogError("Combo with name code " + code + " not found in combo items list.");
        view.SetActive(false);
        return;
    }
    // The config's fractions are the fallback for the remote values. With the default of 1 for
    // advertisements, the popup offers the combo for free.
    view.SetComboData(*combo)
        .SetDiscountPercent(MyFirebase::GetRemoteConfigFloat("cf_combo_discount_percent", config.comboDiscountPercent))
        .SetDiscountPercentForAds(
            MyFirebase::GetRemoteConfigFloat("cf_combo_discount_percent_for_ads", config.comboDiscountPercentForAds));
    // The view calls this a second after a purchase, so a shelf left open past midnight gets its
    // new offers then.
    view.m_OnCheckRefill = Guard([this] { ResetShelf(); });
    // The view lies on the shelf, and goes with it.
    view.m_CountFreeSlot = [this] { return CountFreeSlot(); };
}

}  // namespace scoop
