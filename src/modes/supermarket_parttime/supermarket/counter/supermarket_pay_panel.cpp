/*
 * Runs the pay counter from a filled belt to the finished payment. ShowPanel lays the cart's
 * products on the belt items, whose events then set the held item, test it against the scanner and
 * release it. Pay scans the held item and raises the total, and after the last scan it shows the
 * done button and gathers complete combos on lines of their own. That button takes the gold and
 * opens the card screen, whose m_OnPayDone leads through DoPayDone to the live panel.
 */
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_panel.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_card_screen.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_item.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_price.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_tracking.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr int kTrackedScans = 3;

void LiftCoverAfterAdvertisement() {
    // The flag is ignored, so the cover lifts whatever the advertisement reports.
    const auto lift = [](bool) { PopupScreenTransition::getInstance().HidePopup(0.5f); };
    if (TravinAdUtils::ShouldShowInter_ByStep(EnumName(ShowAdsInter_Step::SM_Pay_Done), 0))
        TravinAdUtils::ShowInterstitial("SupermarketPayPanel", lift);
    else
        lift(true);
}

}  // namespace

void SupermarketPayPanel::Awake() {
    // Connected here because ShowPanel would add the handlers again at every showing.
    for (const auto& item : m_PayItem) {
        item->m_OnDragItem.Add(this, &SupermarketPayPanel::OnDraggingItem);
        item->m_OnPickUpItem.Add(this, &SupermarketPayPanel::OnPickUpItem);
        item->m_OnPutDownItem.Add(this, &SupermarketPayPanel::OnPutDownItem);
    }
    m_PayCardScreen->m_OnPayDone.Add(this, &SupermarketPayPanel::DoPayDone);
}

void SupermarketPayPanel::ShowPanel() {
    SetActive(true);
    timeStartStep = Time::Now();
    ResetPanel();

    const std::vector<SupermarketBuyData>& cart = GameDataManager::getInstance().m_SupermarketCartItem;
    for (std::size_t i = 0; i < m_PayItem.size(); ++i) {
        SupermarketPayItem& item = *m_PayItem[i];
        // Has to come before the cart's data is filled in, because it clears m_ComboId, and before
        // the SetActive below, because it switches every item on.
        item.ResetState();
        item.SetItem(i < cart.size() ? FindProduct(cart[i].namecode) : nullptr);
        item.SetActive(item.m_IsActive);
        if (!item.m_IsActive) continue;
        item.price = cart[i].price;
        item.m_ComboId = cart[i].comboId;
    }

    const auto waiting = ItemsToScan();
    m_ItemHand->SetActive(!waiting.empty());
    if (!waiting.empty()) m_ItemHand->SetPosition(Random::Pick(waiting)->GetNode().Position());
}

void SupermarketPayPanel::ResetPanel() {
    itemPay = total_price = 0;
    m_BtnDone->SetActive(false);
    m_BeforeScan->SetActive(true);
    m_PayCardScreen->SetActive(false);
    m_ScanScreen->SetActive(false);
    m_TotalPriceTxt->SetText("0");
    for (const auto& line : m_BillItems) line->ResetState();
    ResetState();
}

void SupermarketPayPanel::ResetState() {
    m_CurrentItemObject = nullptr;
    m_PayArea->SetActive(false);
}

std::vector<Ref<SupermarketPayItem>> SupermarketPayPanel::ItemsToScan() const {
    auto items = m_PayItem;
    std::erase_if(items, [](const auto& item) { return !item->AwaitsScan(); });
    return items;
}

std::vector<Ref<SupermarketPayItem>> SupermarketPayPanel::ItemsOfCombo(const std::string& comboId) const {
    auto items = m_PayItem;
    std::erase_if(items, [&](const auto& item) { return !item->m_IsActive || item->m_ComboId != comboId; });
    return items;
}

void SupermarketPayPanel::OnPickUpItem(int itemIndex) {
    for (const auto& item : ItemsToScan())
        if (item->m_Index == itemIndex) m_CurrentItemObject = item;
    m_PayArea->SetActive(true);
    SoundConfig::getInstance().PlaySoundItemPick();
    InGameManager::VibrateDevice_Pop();
    m_ItemHand->SetActive(false);
}

void SupermarketPayPanel::OnDraggingItem(const PointerEvent&) {
    // Pay empties m_CurrentItemObject, so an item that stays over the scanner is scanned just
    // once.
    if (m_CurrentItemObject && m_PayRect->WorldRect().Overlaps(m_CurrentItemObject->m_ItemScanArea->WorldRect())) Pay();
}

void SupermarketPayPanel::OnPutDownItem(int) {
    ResetState();
    SoundConfig::getInstance().PlaySoundItemDrop();
}

void SupermarketPayPanel::Pay() {
    if (!m_CurrentItemObject) return;
    // Taken before ResetState, which empties m_CurrentItemObject.
    SupermarketPayItem& item = *m_CurrentItemObject;
    ResetState();
    m_BeforeScan->SetActive(false);
    m_ScanScreen->SetActive(true);

    item.Pay(m_PaidItemPos);
    SoundConfig::getInstance().PlaySoundScanItem();
    InGameManager::VibrateDevice_Pop();
    if (++itemPay <= kTrackedScans) GameTracking::Track_PlayedJourneyStep("Scan_" + std::to_string(itemPay));

    // item.Pay has already marked this item as paid, so the list is empty right at the last scan,
    // and CheckAndDisplayCombos counts the item towards its combo.
    if (ItemsToScan().empty()) {
        m_BtnDone->SetActive(true);
        CheckAndDisplayCombos();
    }
    if (!ShouldProcessAsCombo(item.m_ComboId)) AddToBill(item);
    total_price += item.price;
    m_TotalPriceTxt->SetText(std::to_string(total_price));
    onScanned();
}

SupermarketPayPrice* SupermarketPayPanel::FindLine(const std::string& namecode) const {
    const auto line = std::ranges::find_if(m_BillItems, [&](const auto& each) { return each->namecode == namecode; });
    return line == m_BillItems.end() ? nullptr : line->Get();
}

void SupermarketPayPanel::AddToBill(SupermarketPayItem& item) {
    SupermarketPayPrice* line = FindLine(item.m_ItemData->name_code);
    if (!line) line = FindLine("");
    if (!line) return;
    item.m_IsOnBill = true;
    // A first piece at 5 gives x1 and 5, and a second one joins the same line for x2 and 10.
    // SetData draws the text, so it comes after both changes.
    ++line->quantity;
    line->AddPrice(item.price);
    line->SetData(item.m_ItemData->name_code);
    line->PlayAnim();
}

void SupermarketPayPanel::TakeOffBill(SupermarketPayItem& item) {
    // An item that got no line is left alone. For the others a line with their code exists, so the
    // result of FindLine is used unchecked. From x2 at 10, taking off 5 leaves x1 at 5, and taking
    // off the other frees the line.
    if (!std::exchange(item.m_IsOnBill, false)) return;
    SupermarketPayPrice& line = *FindLine(item.m_ItemData->name_code);
    line.AddPrice(-item.price);
    if (--line.quantity > 0)
        line.ShowText();
    else
        line.ResetState();
}

bool SupermarketPayPanel::ShouldProcessAsCombo(const std::string& comboId) const {
    // Both tests for emptiness matter: an empty id would match the products that belong to no
    // combo, and all_of is true for an empty list.
    const auto items = ItemsOfCombo(comboId);
    return !comboId.empty() && !items.empty() &&
           std::ranges::all_of(items, [](const auto& item) { return item->m_IsPaid; });
}

void SupermarketPayPanel::CheckAndDisplayCombos() {
    for (const auto& first : m_PayItem) {
        const std::string& comboId = first->m_ComboId;
        // A combo claims its line before its products give up theirs. The counter is built with
        // five belt spots and six bill lines, so even five different products leave one free. The
        // search is repeated each round because the previous combo may have taken the line found
        // before.
        SupermarketPayPrice* line = FindLine("");
        // The loop meets a combo once for each of its products; the last test skips it when its
        // line is already there.
        if (!line || !ShouldProcessAsCombo(comboId) || FindLine("combo_" + comboId)) continue;
        for (const auto& item : ItemsOfCombo(comboId)) {
            line->AddPrice(item->price);
            TakeOffBill(*item);
        }
        line->quantity = 1;
        line->SetComboDisplay(comboId);
        line->PlayAnim();
    }
}

void SupermarketPayPanel::OnClickBtnDone() {
    // Hidden before anything is charged, so that a second press cannot take the gold twice.
    m_BtnDone->SetActive(false);
    m_ScanScreen->SetActive(false);
    m_ParentPopup->SetCanClickExit(false);

    // A combo's rounding, or one that an advertisement pays only in part, can take the bill past what the floor
    // checked.
    DBGameData& gameData = DBHelper::GameData();
    // A total of 120 with 100 gold charges 100, and a negative balance charges 0. The tracking and
    // the card screen below still get the full total.
    const std::int64_t charged = std::min<std::int64_t>(total_price, std::max<std::int64_t>(gameData.gold, 0));
    DBHelper::DecreaseGold(gameData, charged, "buy_supermarket");
    DBHelper::SaveGameData();
    UIHeader::getInstance().UpdateUI();

    SupermarketTracking::TrackCart(total_price, true);
    SupermarketTracking::TrackStreamStep(3, Time::Now() - timeStartStep);
    SupermarketTracking::TrackFunnel(Tracking_SupermarketStep::Paying);
    GameTracking::Track_PlayedJourneyStep("Paying");

    m_PayCardScreen->SetActive(true);
    m_PayCardScreen->DoBeginToPay(total_price);
}

void SupermarketPayPanel::DoPayDone() {
    InGameManager::TIME_DONE_ICE_CREAM = Time::Now();
    // Leaves the paid terminal in view for two seconds before the transition starts.
    After(Seconds(2), [this] {
        PopupScreenTransition::getInstance().Show(1, LiftCoverAfterAdvertisement,
                                                  Guard([this] { m_ParentPopup->ToLivePanel(); }), false);
    });
}

}  // namespace scoop
