/*
 * Plays a round on a prize machine, shared by the crane and the gift-box machine, which differ in
 * their prizes, counters, advertisement and quests. A tap finds a free slot and starts at once or
 * after an advertisement; DoPlayCrane then draws the prize and reserves the slot. From there the
 * claw's animation leads: its events show the prize, send it to the basket and start CraneCD,
 * which ends the round and counts it.
 */
#include "modes/supermarket_parttime/supermarket/floor/supermarket_machines.hpp"

#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

SupermarketPrizeMachine& SupermarketPrizeMachine::SetItemToBuyObject(BasketSlots slots) {
    m_ItemToBuyObject = std::move(slots);
    return *this;
}

SupermarketPrizeMachine& SupermarketPrizeMachine::Initialize() {
    _isInitialized = true;
    return *this;
}

// The first play of the day is free. The count rises in OnPlayDone, so it still reads 0 while that
// round runs.
bool SupermarketPrizeMachine::IsFree() const { return DBHelper::Progress().*m_Kind.playsToday <= 0; }

void SupermarketPrizeMachine::ResetCrane() {
    m_IsPlaying = false;
    craneItemContainer->SetActive(false);
    m_CraneAnimation->ClearTracks();
    // Kept, because a round freezes this entry on track 0 while the grab runs on track 1.
    m_IdleAnim = m_CraneAnimation->SetAnimation(0, "idle", true);
    craneAdIcon->SetActive(!IsFree());
    craneAdsText->SetActive(!IsFree());
    craneFreeText->SetActive(IsFree());
}

void SupermarketPrizeMachine::OnClickPlay() {
    if (m_IsPlaying || !CheckRoomFor(m_ItemToBuyObject, 1) || !DBHelper::GetGameData()) return;
    // Held as a Ref, since the advertisement may end long after this method has returned.
    const Ref<SupermarketBasketItem> slot = FirstFreeSlot(m_ItemToBuyObject);
    InGameManager::VibrateDevice_Pop();
    if (IsFree()) {
        DoPlayCrane(slot);
        craneAdIcon->SetActive(true);
        return;
    }
    TravinAdUtils::ShowRewardedVideo(m_Kind.adPlacement, Guard([this, slot](bool watched) {
                                         if (watched) DoPlayCrane(slot);
                                     }));
}

void SupermarketPrizeMachine::DoPlayCrane(Ref<SupermarketBasketItem> slot) {
    // Checked again here, because the slot may have been filled or removed while the advertisement
    // ran.
    if (!slot || slot->m_IsOccupied || Prizes().empty()) return;
    const SMItemSO* prize = FindListedProduct(Random::Pick(Prizes()));
    if (!prize) return;
    if (m_IdleAnim) m_IdleAnim->timeScale = 0;
    m_IsPlaying = true;
    SoundConfig::getInstance().PlaySoundGiftClaw();

    slot->SetItem(*prize);
    // This line and the gift mark below have to follow SetItem, which sets the normal price and
    // clears the mark.
    slot->itemPrice = 0;
    // Reserves the slot at once, so that no purchase takes it while the claw is still moving. It
    // stays hidden until the flight shows it.
    slot->SetOccupy(true);
    slot->m_IsGachaItem = m_Kind.givesGiftBoxes;
    slot->HideItemView();
    ShowProduct(*craneItemContainer, prize->name_code);
    m_CraneAnimation->SetAnimation(1, "pick_it_up", false)
        .onEvent.Add(this, [this, slot](TrackEntry&, const std::string& event) { OnClawEvent(event, *slot); });

    // Quests and achievements count from the start of a round, the play counters from its end.
    RecordPlay(DBHelper::GameData());
    DBHelper::SaveGameData();
}

void SupermarketPrizeMachine::OnClawEvent(const std::string& event, SupermarketBasketItem& slot) {
    if (event == "pick_it_up") {
        craneItemContainer->SetActive(true);
    } else if (event == "release") {
        // The position is read while the prize still hangs on the claw, and the flight starts
        // there.
        slot.PlayAnimMoveToBasket(craneItemContainer->Position());
        craneItemContainer->SetActive(false);
        StartRoutine(CraneCD());
    }
}

Routine SupermarketPrizeMachine::CraneCD() {
    // The machine stays busy for a fifth of a second after the release, so a tap in that time does
    // nothing.
    co_await Seconds(0.2);
    m_IsPlaying = false;
    // Clears the grab alone; the idle animation on track 0 then runs on from where it was frozen.
    m_CraneAnimation->ClearTrack(1);
    if (!m_IdleAnim) m_IdleAnim = m_CraneAnimation->SetAnimation(0, "idle", true);
    m_IdleAnim->timeScale = 1;
    OnPlayDone();
}

void SupermarketPrizeMachine::OnPlayDone() {
    // The counters are reached through member pointers, so each machine raises its own pair in the
    // player's progress.
    ++(DBHelper::Progress().*m_Kind.playsEver);
    ++(DBHelper::Progress().*m_Kind.playsToday);
    DBHelper::SaveGameData();
}

SupermarketCrane::SupermarketCrane()
    : SupermarketPrizeMachine({.adPlacement = "play_sm_crane",
                               .playsEver = &DBUserProperty::supermarket_crane_play_count,
                               .playsToday = &DBUserProperty::supermarket_crane_play_count_today,
                               .givesGiftBoxes = false}) {}

// The crane counts toward an achievement as well as a daily quest; the gift-box machine records
// just the quest.
void SupermarketCrane::RecordPlay(DBGameData& gameData) const {
    AwardUtils::RecordAward(gameData, GameAchievementVariable::Crane, 1);
    DailyQuestManager::getInstance().RecordAddQuest(gameData, DailyQuestType::PlayCrane, 1);
}

SupermarketGachaMachine::SupermarketGachaMachine()
    : SupermarketPrizeMachine({.adPlacement = "play_sm_gacha",
                               .playsEver = &DBUserProperty::supermarket_gacha_play_count,
                               .playsToday = &DBUserProperty::supermarket_gacha_play_count_today,
                               .givesGiftBoxes = true}) {}

void SupermarketGachaMachine::RecordPlay(DBGameData& gameData) const {
    DailyQuestManager::getInstance().RecordAddQuest(gameData, DailyQuestType::PlayGiftbox, 1);
}

}  // namespace scoop
