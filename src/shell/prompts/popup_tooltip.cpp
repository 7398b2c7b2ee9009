/*
 * Shows a text bubble at a point, keeps it inside the popup's width after each frame's updates,
 * and removes it while a pointer is held.
 */
#include "shell/prompts/popup_tooltip.hpp"

#include "engine/input/input.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {
namespace {

constexpr float kMargin = 5;

}  // namespace

void PopupTooltip::ShowInfo(const std::string& textInfo, const Node& forObject) {
    ShowInfo(textInfo, forObject.Position());
}

void PopupTooltip::ShowInfo(const std::string& textInfo, Vec2 pos) {
    Show();
    objectCenter->SetPosition(pos);
    txtInfo->SetText(textInfo);
    // Centred again, since AdjustPosition may have shifted the bubble for an earlier item.
    itemInfo->SetAnchoredPosition({0, itemInfo->AnchoredPosition().y});
    Layout::Rebuild(*itemInfo);
}

void PopupTooltip::AdjustPosition() {
    const float scale = itemInfo->WorldScale().x;
    const Rect bubble = itemInfo->WorldRect();
    const float left = bubble.min.x / scale;
    const float right = (GetNode().WorldRect().max.x - bubble.max.x) / scale;
    // The gaps are divided by the scale because anchored positions are unscaled. A left gap of -20
    // gives a shift of 25, a right gap of 2 gives -3, and the left side wins if both are short.
    const float shift = left < kMargin ? kMargin - left : std::min(0.0f, right - kMargin);
    if (std::abs(shift) < 0.01f) return;
    SimpleLog::Log("Rect width 2", itemInfo->Size().x, left);
    itemInfo->SetAnchoredPosition(itemInfo->AnchoredPosition() + Vec2(shift, 0));
}

void PopupTooltip::Update() {
    if (!Input::PointerHeld()) return;
    SimpleLog::Log("eventsystem: click");
    RemovePopup();
}

void PopupTooltip::LateUpdate() {
    if (m_AutoAdjustPos) AdjustPosition();
}

}  // namespace scoop
