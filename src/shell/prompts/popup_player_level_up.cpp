/*
 * Celebrates a new level, lists what it unlocked and passes the OK press on to the caller.
 * OpenAsync wraps the callback form of Show in a task, so that a coroutine can wait for the press.
 * The callback waits in actionNext from Show until ClickOk takes it.
 */
#include "shell/prompts/popup_player_level_up.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/items/item_unlock_slot.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Task<bool> PopupPlayerLevelUp::OpenAsync(int level, int old_level) {
    const Completion<bool> pressed;
    getInstance().Show([pressed] { pressed.Complete(true); }, level, old_level);
    return pressed.GetTask();
}

void PopupPlayerLevelUp::Show(Action nextAction, int level, int old_level) {
    Show();
    const std::string skin = DBHelper::Progress().current_skin;
    ShowIdleStreamer(*m_Character, skin.empty() ? kDefaultStreamerSkin : skin);
    m_LevelupAnimtion->ClearTracks();
    // The entrance plays once on track 0 while track 1 loops the glow; ClearTracks has dropped
    // what an earlier showing left.
    m_LevelupAnimtion->SetAnimation(0, "Level_up", false);
    m_LevelupAnimtion->SetAnimation(1, "loop_glow", true);

    actionNext = std::move(nextAction);
    txtLevelUp->SetText(LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Common) + " " +
                        std::to_string(level));
    ShowUnlocks(level, old_level);
    if (level == 2) GameTracking::Track_PlayedJourneyStep("Level_Up");
    SoundConfig::getInstance().PlaySoundCheering();
}

void PopupPlayerLevelUp::ShowUnlocks(int level, int old_level) {
    // Going from level 3 to 5 asks for 4 to 5, so a jump skips no level.
    const std::vector<ItemUnlockData> items =
        GameResourceManager::getInstance().GetListUnlockByLevel(old_level + 1, level);
    listUnlock->SetActive(!items.empty());
    MyUtils::RemoveAllChildrenObject(*listUnlockContainer);
    for (const ItemUnlockData& item : items)
        itemSlotPrefab.Instantiate<ItemUnlockSlot>(listUnlockContainer.Get()).SetData(item);
    Layout::Rebuild(*listUnlock);
    listUnlockContainer->GetInParent<ScrollView>()->SetNormalizedPosition(0);
}

void PopupPlayerLevelUp::ClickOk() {
    // Emptied before the call, so a callback found here afterwards can only come from a Show made
    // during it.
    if (const Action next = std::exchange(actionNext, {})) RunCallback("level-up", next);
    // An action that shows the next level has rewritten this popup, which must then stay.
    if (!actionNext) RemovePopup();
}

}  // namespace scoop
