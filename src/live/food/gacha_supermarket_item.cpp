/*
 * Counts taps on a gift box and plays its opening, telling the live through two events when to
 * fill the box and when to empty it. The live must have called ResetData first, which reads the
 * number of taps and starts the idle animation.
 */
#include "live/food/gacha_supermarket_item.hpp"

#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void GachaSupermarketItem::ResetData() {
    is_eaten = isOpening = false;
    timeClick = TravinFirebase_RemoteConfig::GetConfigInt("cf_open_gift_box_click_time", 2);
    m_GiftAnim->ClearTracks();
    m_GiftAnim->SetAnimation(0, "idle", true);
}

void GachaSupermarketItem::OnPointerDown(const PointerEvent&) {
    if (isOpening) return;
    m_GiftAnim->ClearTracks();
    m_GiftAnim->SetAnimation(0, "tap", false);
    SoundConfig::getInstance().PlaySoundClick();
    InGameManager::VibrateDevice_Pop();
    // With the usual 2, the first tap just shakes the box and the second goes on to open it.
    if (++currentTimeClick < timeClick) return;

    isOpening = true;
    // Queued behind the tap animation, so its callbacks come later than this press.
    TrackEntry& open = m_GiftAnim->AddAnimation(0, "open", false);
    open.onStart.Add(this, [](TrackEntry&) { SoundConfig::getInstance().PlaySoundTearing(); });
    open.onEvent.Add(this, &GachaSupermarketItem::TrackOpen_Event);
    open.onComplete.Add(this, [this](TrackEntry&) {
        // The listeners run before the node is destroyed, while the content can still be moved out
        // of it.
        m_OnDoneOpen(m_Index);
        GetNode().Destroy();
    });
}

void GachaSupermarketItem::TrackOpen_Event(TrackEntry&, const std::string& event) {
    // The animation itself marks the moment at which the content appears; its other events are
    // ignored.
    if (event != "Item") return;
    SoundConfig::getInstance().PlaySoundCompleteStep();
    m_OnOpenGachaBox(m_Index, *m_ItemContainer);
}

}  // namespace scoop
