#include "shell/popup/popup_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/simple_log.hpp"
#include "shell/popup/popup_order_controller.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {
namespace {

// The dim that a popup stands on, by the templates' convention its child "BG"; null for a popup without one.
Node* DimOf(const Node& popup) {
    for (Node* child : popup.Children())
        if (child->Name() == "BG" && child->IsActiveSelf() && child->Get<Image>()) return child;
    return nullptr;
}

// Whether the popup paints the whole screen in an opaque colour, as a screen's backdrop does.
bool FillsScreen(const Node& popup) {
    constexpr float kSlack = 2;
    const Rect screen = Screen::Bounds();
    for (const Image* image : popup.GetAllInChildren<Image>()) {
        if (!image->IsEnabled() || image->picture || image->color.a < 1) continue;
        const Rect rect = image->GetNode().WorldRect();
        if (rect.min.x <= screen.min.x + kSlack && rect.min.y <= screen.min.y + kSlack &&
            rect.max.x >= screen.max.x - kSlack && rect.max.y >= screen.max.y - kSlack)
            return true;
    }
    return false;
}

// The dialogs in the subtree: the nodes that stand on a dim of their own without painting the whole screen, as a popup
// or a panel that a screen opens within itself does, with their dims. None is looked for within a dialog.
void FindDialogs(Node& node, std::vector<std::pair<Node*, Node*>>& found) {
    if (!node.IsActiveSelf()) return;
    if (Node* dim = DimOf(node); dim && !FillsScreen(node)) {
        found.emplace_back(&node, dim);
        return;
    }
    for (Node* child : node.Children()) FindDialogs(*child, found);
}

}  // namespace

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
    Restack();
} catch (const std::exception& error) {
    Log::Error("Error showing popup: {}", error.what());
}

void PopupManager::OnHidePopup(Node& popup) try {
    for (PopupInfo& info : m_PopupHistory)
        if (info.PopupId == popup.Name()) info.IsVisible = false;
    std::erase_if(m_StackPopupOrder, [&](const PopupStackItem& item) { return item.PopupObject == &popup; });
    Restack();
} catch (const std::exception& error) {
    SimpleLog::LogError(std::string("Error hiding popup: ") + error.what());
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
    Restack();
}

void PopupManager::SetHidingPopups(bool hiding) {
    IS_HIDING_POPUPS = hiding;
    for (const PopupInfo& info : m_PopupHistory) {
        if (!info.hasCanvasGroup || !info.PopupObject) continue;
        if (auto* group = info.PopupObject->Get<CanvasGroup>()) group->alpha = hiding ? 0 : 1;
    }
}

void PopupManager::FlushWhenNewScene() try {
    const auto isGone = [](const auto& record) { return !record.PopupObject; };
    std::erase_if(m_PopupHistory, isGone);
    std::erase_if(m_StackPopupOrder, isGone);
    Restack();
} catch (const std::exception& error) {
    SimpleLog::LogCaught(error);
}

void PopupManager::Restack() {
    // The open popups in the order in which they are drawn: by layer, then as the hierarchy has them.
    struct Open {
        Node* popup;
        int order;
        std::size_t place;
        Node* dim;
        bool isModal = false;
    };
    const std::vector<Node*> roots = Node::Roots();
    const auto placeOf = [&](const Node& popup) {
        const Node* root = &popup;
        while (root->Parent()) root = root->Parent();
        return static_cast<std::size_t>(std::ranges::find(roots, root) - roots.begin());
    };
    std::vector<Open> open;
    for (const PopupStackItem& item : m_StackPopupOrder) {
        Node* popup = item.PopupObject.Get();
        if (!popup || !popup->IsActive() || popup->IsDestroyPending() ||
            std::ranges::any_of(open, [&](const Open& each) { return each.popup == popup; }))
            continue;
        open.push_back({popup, item.SortingOrder, placeOf(*popup), DimOf(*popup)});
    }
    // A modal layer shown by other means, such as an outside service's own screen or one of the SDK's dialogs, covers
    // the game on a dim of its own without being shown as a popup: the popups below it are behind it as they would be
    // behind another, and it is behind one above it.
    for (Modal* modal : Modal::Running()) {
        Node& layer = modal->GetNode();
        Node* dim = modal->dim.Get();
        if (layer.IsDestroyPending() || !dim || !dim->IsActiveSelf() ||
            std::ranges::any_of(open, [&](const Open& each) { return each.popup == &layer; }))
            continue;
        const Canvas* canvas = layer.GetInParent<Canvas>();
        open.push_back({&layer, canvas ? canvas->EffectiveOrder() : 0, placeOf(layer), dim, true});
    }
    std::ranges::stable_sort(open, {}, [](const Open& each) { return std::pair(each.order, each.place); });

    // Below the last popup with a dim, every dialog is behind a curtain that spares its dim. One that paints the whole
    // screen, as the shop or an advertisement does, draws none: it hides all beneath it by itself.
    std::vector<Ref<Curtain>> drawn;
    std::vector<std::pair<Node*, Node*>> dialogs;
    const auto top = std::ranges::find_if(open.rbegin(), open.rend(), [](const Open& each) { return each.dim; });
    const bool overAnother = top != open.rend() && std::next(top) != open.rend();
    if (overAnother && !FillsScreen(*top->popup))
        for (auto below = std::next(top); below != open.rend(); ++below) {
            if (below->isModal && !FillsScreen(*below->popup))
                dialogs.emplace_back(below->popup, below->dim);
            else if (!below->isModal)
                FindDialogs(*below->popup, dialogs);
        }
    for (const auto& [dialog, dim] : dialogs) {
        auto& curtain = dialog->GetOrAdd<Curtain>();
        curtain.spared = *dim;
        curtain.SetEnabled(true);
        drawn.push_back(curtain);
    }
    for (const Ref<Curtain>& curtain : m_Curtains)
        if (curtain && std::ranges::find(drawn, curtain) == drawn.end()) curtain->SetEnabled(false);
    m_Curtains = std::move(drawn);
}

}  // namespace scoop
