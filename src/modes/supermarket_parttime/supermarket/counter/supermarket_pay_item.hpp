#pragma once

#include <string>

#include "engine/input/pointer.hpp"

namespace scoop {

struct SMItemSO;

// One product on the counter's belt. Its picture follows the finger until it has been scanned.
class SupermarketPayItem : public Component, public PressHandler, public DragHandler {
public:
    int m_Index = 1;
    bool m_IsPaid = false;
    bool m_IsActive = false;
    // Whether it is counted on the bill line of its product.
    bool m_IsOnBill = false;
    int price = 0;
    std::string m_ComboId;
    Ref<Node> m_IdleState, m_ItemScanArea, m_ItemImageContainer;
    Vec2 m_PickupOffset{0, 30};
    const SMItemSO* m_ItemData = nullptr;
    Event<int> m_OnPickUpItem, m_OnPutDownItem;
    Event<const PointerEvent&> m_OnDragItem;

    bool m_IsPartOfCombo() const { return !m_ComboId.empty(); }
    bool AwaitsScan() const { return m_IsActive && !m_IsPaid; }
    // Without a product it is inactive.
    void SetItem(const SMItemSO* product);
    void ResetState();
    void Pay(Ref<Node> endPosition);
    void PlayPayAnim(Ref<Node> endPosition);

    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void LieDown();
    void Follow(const PointerEvent& event);

    float m_OriginalRotation = 0;
};

}  // namespace scoop
