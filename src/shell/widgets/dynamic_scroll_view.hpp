#pragma once

#include <vector>

#include "engine/input/pointer.hpp"

namespace scoop {

class ScrollView;

// Sits beside a horizontal ScrollView and snaps it to an item when a fling slows down.
class DynamicScrollView : public Component, public PressHandler, public DragHandler {
public:
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    std::vector<Ref<Node>> listItem;
    bool dynamicMode = false;
    float minScrollSpeed = 150;
    Event<> m_OnStartScroll;
    // With the item's number, counted from 1.
    Event<int> m_OnEndScroll;

    void ScrollToItem(int item_id);
    void SetDynamicMode(bool is_on) { dynamicMode = is_on; }

    void Update() override;
    void OnPointerDown(const PointerEvent& event) override { Release(); }
    void OnPointerUp(const PointerEvent& event) override { dynamicMode = true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { dynamicMode = true; }

private:
    // Stops snapping, so that the view is free to move.
    void Release();
};

}  // namespace scoop
