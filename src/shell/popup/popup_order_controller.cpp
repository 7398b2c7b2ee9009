/*
 * Writes layer plus offset into the canvas's order, once until a reset: Noti (1200) with an offset
 * of 5 gives 1205.
 */
#include "shell/popup/popup_order_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"

namespace scoop {

void PopupOrderController::UpdateOrder() {
    if (std::exchange(isInitedOrder, true)) return;
    if (!m_Canvas) m_Canvas = GetNode().Get<Canvas>();
    if (m_Canvas) m_Canvas->sortingOrder = static_cast<int>(m_PopupOrder) + m_Offset;
}

void PopupOrderController::ResetOrderLayer() {
    isInitedOrder = false;
    UpdateOrder();
}

}  // namespace scoop
