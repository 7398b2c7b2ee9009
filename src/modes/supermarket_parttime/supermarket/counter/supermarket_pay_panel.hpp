#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.hpp"

namespace scoop {

class PopupSupermarket;
class SupermarketPayCardScreen;
class SupermarketPayItem;
class SupermarketPayPrice;
class Text;

// The pay counter. The player drags the cart's products over the scanner, and the lines of the bill always add up to
// its total. Done takes the gold, never more than there is, and the card leads on to the live.
class SupermarketPayPanel : public Component {
public:
    Ref<PopupSupermarket> m_ParentPopup;
    std::vector<Ref<SupermarketPayItem>> m_PayItem;
    Ref<Node> m_PayArea, m_PayRect, m_PaidItemPos, m_BtnDone;
    int total_price = 0;
    std::vector<Ref<SupermarketPayPrice>> m_BillItems;
    Ref<Node> m_BeforeScan, m_ScanScreen, m_ItemHand;
    Ref<Text> m_TotalPriceTxt;
    Ref<SupermarketPayCardScreen> m_PayCardScreen;
    // For the view to celebrate.
    Event<> onScanned;

    void ShowPanel();
    void HidePanel() { SetActive(false); }
    void ResetPanel();
    void ResetState();

    void OnPickUpItem(int itemIndex);
    void OnDraggingItem(const PointerEvent& event);
    void OnPutDownItem(int itemIndex);
    // Scans the held item.
    void Pay();
    // Whether every product of that combo has been scanned.
    bool ShouldProcessAsCombo(const std::string& comboId) const;
    // Moves the products of each combo from their own lines to one line.
    void CheckAndDisplayCombos();
    void OnClickBtnDone();
    void DoPayDone();

    void Awake() override;

private:
    std::vector<Ref<SupermarketPayItem>> ItemsToScan() const;
    std::vector<Ref<SupermarketPayItem>> ItemsOfCombo(const std::string& comboId) const;
    // The empty code finds the first free line.
    SupermarketPayPrice* FindLine(const std::string& namecode) const;
    void AddToBill(SupermarketPayItem& item);
    void TakeOffBill(SupermarketPayItem& item);

    Ref<SupermarketPayItem> m_CurrentItemObject;
    float timeStartStep = 0;
    int itemPay = 0;
};

}  // namespace scoop
