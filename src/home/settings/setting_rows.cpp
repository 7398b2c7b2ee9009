/*
 * Keeps on/off rows in step with their stored values: Start loads the value into the display, and
 * a tap saves the new one.
 */
#include "home/settings/setting_rows.hpp"

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {

void ItemSetting::Start() {
    if (!prefKey.empty()) SetStatus(GamePlayerPrefs::GetInt(prefKey, defaultValue) > 0);
}

void ItemSetting::SetStatus(bool is_on) {
    is_enable = is_on;
    layoutOn->SetActive(is_on);
    LayoutOff->SetActive(!is_on);
    if (onTouch) onTouch(is_on);
}

void ItemSetting::OnClickSwitch() {
    // is_enable still holds the old state here, so its opposite is stored; SetStatus flips it
    // next.
    if (!prefKey.empty()) GamePlayerPrefs::SetInt(prefKey, is_enable ? 0 : 1);
    SetStatus(!is_enable);
    if (onClick) onClick(is_enable);
}

void ToggleSetting::Start() {
    if (prefKey.empty()) return;
    const bool stored = GamePlayerPrefs::GetInt(prefKey, defaultValue) > 0;
    // With isReverse a stored 1 gives true != true, so the toggle stands off. The listener is
    // added only after this, so loading saves nothing.
    toggle->SetOn(stored != isReverse, false);
    if (isImageToggle) imageToggle->SetActive(stored);
    toggle->onValueChanged.Add(this, &ToggleSetting::OnValueChange);
}

void ToggleSetting::OnValueChange(bool isOn) {
    if (prefKey.empty()) return;
    SimpleLog::Log(fmt::format("Setting {} {}", prefKey, isOn));
    const bool stored = isOn != isReverse;
    GamePlayerPrefs::SetInt(prefKey, stored ? 1 : 0);
    if (isImageToggle) imageToggle->SetActive(stored);
}

}  // namespace scoop
