/*
 * Update waits for a fling to drop below minScrollSpeed, then tweens the view to an item.
 * dynamicMode is the switch: a press or a drag clears it and kills the tween, letting go sets it,
 * and it stays off during the tween so that Update does not start another.
 */
#include "shell/widgets/dynamic_scroll_view.hpp"

#include "engine/core/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_view.hpp"

namespace scoop {

void DynamicScrollView::Update() {
    const float scrollSpeed = std::abs(scrollRect->Velocity());
    if (!dynamicMode || scrollSpeed < 1 || scrollSpeed >= minScrollSpeed) return;
    scrollRect->StopMovement();
    const float x = content->LocalPosition().x;
    const auto next =
        std::ranges::find_if(listItem, [x](const Ref<Node>& item) { return item->LocalPosition().x >= -x; });
    ScrollToItem(next == listItem.end() ? 0 : static_cast<int>(next - listItem.begin()));
}

void DynamicScrollView::ScrollToItem(int item_id) {
    Release();
    m_OnStartScroll();
    // Items are taken as evenly spaced: of five, index 2 lies at 2 / 4 = 0.5. A single item would
    // divide by zero.
    const float position = listItem.size() < 2 ? 0 : item_id / (listItem.size() - 1.0f);
    tween::Value(scrollRect, scrollRect->NormalizedPosition(), position, 0.5f, [view = scrollRect](float value) {
        view->SetNormalizedPosition(value);
    }).OnComplete(Guard([this, item_id] {
        dynamicMode = true;
        scrollRect->StopMovement();
        m_OnEndScroll(item_id + 1);
    }));
}

void DynamicScrollView::OnBeginDrag(const PointerEvent&) {
    Release();
    m_OnStartScroll();
}

void DynamicScrollView::Release() {
    dynamicMode = false;
    tween::Kill(scrollRect);
}

}  // namespace scoop
