#include "shell/popup/popup_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "shell/popup/popup_order_controller.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

// An error here leaves the popup shown, and what was written down before it stays.
void PopupManager::OnShowPopup(Node& popup) try {
    Renderer::ShowWhenReady(popup);
    const auto& canvas = popup.GetOrAdd<Canvas>();
    if (auto* order = popup.Get<PopupOrderController>()) order->UpdateOrder();
    auto* group = popup.Get<CanvasGroup>();
    if (group) group->alpha = IS_HIDING_POPUPS ? 0 : 1;

    // Closed records of the same popup say nothing that the new one does not.
    std::erase_if(m_PopupHistory, [&](const PopupInfo& info) { return !info.IsVisible && info.PopupObject == &popup; });
    m_StackPopupOrder.push_back({popup, canvas.sortingOrder});
    m_PopupHistory.push_back({popup, canvas.sortingOrder, popup.Name(), true, group != nullptr});
} catch (const std::exception& error) {
    Log::Error("Error showing popup: {}", error.what());
}

void PopupManager::OnHidePopup(Node& popup) try {
    for (PopupInfo& info : m_PopupHistory)
        if (info.PopupId == popup.Name()) info.IsVisible = false;
    std::erase_if(m_StackPopupOrder, [&](const PopupStackItem& item) { return item.PopupObject == &popup; });
} catch (const std::exception& error) {
    Log::Error("Error hiding popup: {}", error.what());
}

void PopupManager::AnnounceShow(Node& popup) {
    OnShowPopup(popup);
    IngameNotificationCenter::DefaultCenter().PostNotification(GameEvent::POPUP_SHOW);
}

void PopupManager::AnnounceHide(Node& popup) {
    OnHidePopup(popup);
    IngameNotificationCenter::DefaultCenter().PostNotification(GameEvent::POPUP_HIDE);
}

std::vector<PopupManager::PopupInfo> PopupManager::GetVisiblePopups() const {
    std::vector<PopupInfo> visible = m_PopupHistory;
    std::erase_if(visible, [](const PopupInfo& info) { return !info.IsVisible; });
    return visible;
}

std::vector<PopupManager::PopupInfo> PopupManager::FindVisiblePopupById(const std::string& popupId) const {
    std::vector<PopupInfo> found = GetVisiblePopups();
    std::erase_if(found, [&](const PopupInfo& info) { return info.PopupId != popupId; });
    return found;
}

std::optional<PopupManager::PopupInfo> PopupManager::GetTopVisiblePopup() const {
    const std::vector<PopupInfo> visible = GetVisiblePopups();
    if (visible.empty()) return std::nullopt;
    return *std::ranges::max_element(visible, {}, &PopupInfo::SortingOrder);
}

int PopupManager::GetLastSortingOrder() const {
    if (m_StackPopupOrder.empty()) return 0;
    return std::ranges::max_element(m_StackPopupOrder, {}, &PopupStackItem::SortingOrder)->SortingOrder;
}

void PopupManager::HideAllPopups() {
    for (const PopupInfo& info : GetVisiblePopups()) {
        // An earlier hide may have closed this record too.
        if (!info.PopupObject || !info.PopupObject->IsActiveSelf()) continue;
        if (auto* popup = info.PopupObject->Get<SingletonPopupBase>())
            popup->Hide();
        else
            info.PopupObject->SetActive(false);
    }
    ResetPopupCount();
}

void PopupManager::ResetPopupCount() {
    m_StackPopupOrder.clear();
    m_PopupHistory.clear();
}

void PopupManager::SetHidingPopups(bool hiding) {
    IS_HIDING_POPUPS = hiding;
    for (const PopupInfo& info : m_PopupHistory) {
        if (!info.hasCanvasGroup || !info.PopupObject) continue;
        if (auto* group = info.PopupObject->Get<CanvasGroup>()) group->alpha = hiding ? 0 : 1;
    }
}

void PopupManager::FlushWhenNewScene() {
    const auto isGone = [](const auto& record) { return !record.PopupObject; };
    std::erase_if(m_PopupHistory, isGone);
    std::erase_if(m_StackPopupOrder, isGone);
}

}  // namespace scoop
