/*
 * Holds the helpers that the kitchen's trays, cells and buttons share: listening for tray changes,
 * copying templates, and switching highlights and canvas groups. An observer subscribes in Awake,
 * and both events reach OnTrayChange, told apart by the flag.
 */
#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"

#include "engine/render/canvas.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "shell/game_utils.hpp"

namespace scoop {

TrayChange::TrayChange(const NotificationData& payload)
    : tray(payload.Get<int>(GameEventParams::PJ_COOKING_TRAY_INDEX)),
      ingredient(payload.Get<const PJIngredientSO*>(GameEventParams::PJ_COOKING_INGREDIENT)) {}

void TrayObserver::Awake() {
    auto& hub = IngameNotificationCenter::DefaultCenter();
    hub.AddObserver(GameEvent::EVENT_PJ_ADD_INGREDIENT, this,
                    [this](const NotificationData& payload) { OnTrayChange(TrayChange(payload), true); });
    hub.AddObserver(GameEvent::EVENT_PJ_REMOVE_INGREDIENT, this,
                    [this](const NotificationData& payload) { OnTrayChange(TrayChange(payload), false); });
}

Node& InstantiatePart(const std::string& templateName, Node& parent, const std::string& name) {
    const Template part = GameUtils::LoadPrefabUI(templateName, kPartTimeTemplates + templateName);
    if (!part) throw std::runtime_error("The part-time job has no template " + templateName);
    Node& node = part.Instantiate(&parent);
    node.SetName(name);
    return node;
}

void SetHighlight(const Ref<Rig>& highlight, bool on) {
    // The flag also serves as the loop argument: "noti" repeats until it is switched off, while
    // "idle" is played once.
    if (highlight) highlight->SetAnimation(0, on ? "noti" : "idle", on);
}

void FadeInGroup(CanvasGroup& group) {
    // A fade still running from an earlier call would go on writing alpha, so it is stopped first;
    // HideGroup needs this for its zero to last.
    tween::Kill(group);
    tween::Fade(group, 1, 1);
    group.blocksRaycasts = true;
}

void HideGroup(CanvasGroup& group) {
    tween::Kill(group);
    group.alpha = 0;
    group.blocksRaycasts = false;
}

}  // namespace scoop
