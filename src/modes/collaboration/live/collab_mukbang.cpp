/*
 * Adds a partner to a live by overriding its hooks, with the same code for all three kinds of ice
 * cream. StartMukbang fetches her look and recipe through callbacks and then runs the base's
 * start. In each frame the player's mouth is served first, then hers, and both eat the one held
 * spoonful through the same Eat. Once everything is eaten, DoneEatAll waits, stops the donations
 * and opens the end popup, whose reward goes to the main scene.
 */
#include "modes/collaboration/live/collab_mukbang.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/table_ice_cream.hpp"
#include "live/chat/live_chat.hpp"
#include "live/session/live_room.hpp"
#include "live/session/live_tracking.hpp"
#include "live/session/pointer_event_manager.hpp"
#include "modes/collaboration/live/popup_end_live_collab.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

// Live is a template parameter, so its members need this-> or Live:: in front. Without it the
// compiler does not search the base for them.
template <class Live>
void CollabMukbang<Live>::Awake() {
    Live::Awake();
    // Unlike the player, she pays no heed to an empty spoon.
    if (m_CollabMouth) m_CollabMouth->m_Notices = [this] { return this->m_HaveFood; };
}

// Both getters must be set before this runs, as calling an empty std::function throws. Her recipe
// is stored before the base starts, so that RecipeFor can already hand it out during that start.
template <class Live>
void CollabMukbang<Live>::StartMukbang() {
    const CollaboratorData partner = m_GetCollaboratorDataCallback();
    ShowLook(*m_CollabCharacter->m_Character, partner.rigData, partner.skinName);
    if (m_CollabMouth) {
        m_CollabMouth->pointerEventManager->m_OnEnterArea.Set(this, &CollabMukbang::OnNearCollaboratorMouth);
        m_CollabMouth->pointerEventManager->m_OnExitArea.Set(this, &CollabMukbang::OnFarCollaboratorMouth);
    }
    m_CollabRecipe = m_GetCollaboratorIceCreamModelCallback().iceCreamModel;
    Live::StartMukbang();
    this->FinishHint();
    this->m_NoInteractPanel->SetActive(false);
}

template <class Live>
void CollabMukbang<Live>::StartMukbang_Real() {
    this->TakeScreenShot(false);
    this->StartRoutine(this->IIncreaseViewer());
    InGameManager::TIME_BEGIN_MUKBANG = Time::Now();
    // Recipes that could not be built leave nothing to eat.
    this->CheckAllFoodEaten();
}

template <class Live>
void CollabMukbang<Live>::SetBackground() {
    const auto& content = GameResourceManager::getInstance();
    const CollaboratorData partner = m_GetCollaboratorDataCallback();
    this->m_Room->SetWall(content.FindWallWithName(partner.wallNameCode));
    this->m_Room->SetTable(content.FindTableWithName(partner.tableNameCode));
}

template <class Live>
const IceCreamCreationModel& CollabMukbang<Live>::RecipeFor(const TableIceCream& place) const {
    // An even index takes her recipe and an odd one the player's: 2 % 2 is 0, so that place is
    // hers, and 3 goes to the player. Four places in a row thus split two and two.
    return place.m_Index % 2 == 0 ? m_CollabRecipe : Live::RecipeFor(place);
}

template <class Live>
void CollabMukbang<Live>::Update() {
    // The player comes first, and a spoonful that she takes is gone.
    Live::Update();
    // Her mouth is ticked with an empty spoon too, as m_HaveFood is only passed in. Once the live
    // is done it is not ticked at all.
    if (!this->isDoneLive && m_CollabMouth && m_CollabMouth->Tick(this->m_HaveFood)) FeedCollaborator();
}

template <class Live>
void CollabMukbang<Live>::FeedCollaborator() {
    // Tells ResetState who is eating. The flag is up only during this call, so it works just for
    // resets that Eat makes directly, not for any that come after a wait.
    m_FeedingCollaborator = true;
    this->Eat(*m_CollabMouth);
    m_FeedingCollaborator = false;
}

template <class Live>
void CollabMukbang<Live>::OnNearCollaboratorMouth() {
    if (m_CollabMouth) m_CollabMouth->OnNearMouth();
}

template <class Live>
void CollabMukbang<Live>::OnFarCollaboratorMouth() {
    if (m_CollabMouth) m_CollabMouth->OnFarMouth();
}

template <class Live>
void CollabMukbang<Live>::ResetCollabEatState() {
    this->m_HaveFood = false;
    if (m_CollabMouth) m_CollabMouth->ResetEatState();
}

template <class Live>
void CollabMukbang<Live>::TrackBite(const Mouth& mouth) {
    // Mouths are told apart by address. Without a partner's mouth Get() gives null, which no
    // reference matches, so the bite counts as the player's.
    const bool partner = &mouth == m_CollabMouth.Get();
    ++(partner ? m_CollabBite : this->bite);
    if (partner && this->m_CurrentIceCream->Is_Eaten()) ++m_CollabFoodEaten;
    int reported = this->foodBite;
    // Cones report a count per eater. Her third bite reports 3, as m_CollabBite has already gone
    // up, while a player's bite with foodBite at 3 reports 2. The other kinds report foodBite for
    // both.
    if (this->Kind() == IceCreamType::Cone) reported = partner ? m_CollabBite : this->foodBite - 1;
    GameTracking::Track_LiveStreamEating(EnumName(LiveLocationOf(this->Kind(), true)), std::to_string(reported), false);
}

template <class Live>
void CollabMukbang<Live>::ResetData() {
    Live::ResetData();
    m_CollabBite = m_CollabFoodEaten = 0;
    if (m_CollabMouth) m_CollabMouth->ResetData();
}

template <class Live>
void CollabMukbang<Live>::ResetState() {
    // A roll that the partner eats leaves both moods as they are.
    if (m_FeedingCollaborator && this->Kind() == IceCreamType::Roll) return;
    Live::ResetState();
    if (m_CollabMouth) m_CollabMouth->ResetState();
}

template <class Live>
void CollabMukbang<Live>::ResetEatState() {
    Live::ResetEatState();
    ResetCollabEatState();
}

template <class Live>
void CollabMukbang<Live>::ShowMouthArea(bool shown) {
    Live::ShowMouthArea(shown);
    if (m_CollabMouth) m_CollabMouth->ShowArea(shown);
}

template <class Live>
void CollabMukbang<Live>::FollowFood(const Node& biteRect) {
    Live::FollowFood(biteRect);
    if (m_CollabMouth) m_CollabMouth->Follow(biteRect);
}

template <class Live>
void CollabMukbang<Live>::ReactToRelease() {
    Live::ReactToRelease();
    if (m_CollabMouth) m_CollabMouth->OnRelease();
}

template <class Live>
Routine CollabMukbang<Live>::DoneEatAll() {
    // isDoneLive is set only after the wait, so Update keeps ticking her mouth for these three
    // seconds.
    co_await Seconds(3);
    this->isDoneLive = true;
    this->m_LiveChat->StopDonate();
    ShowDoneScreen();
}

template <class Live>
Task<> CollabMukbang<Live>::ShowDoneScreen() {
    // The steps below wait until the popup has delivered its response. The callback runs before
    // the scene is reset, and without a current scene port the reset is skipped.
    const BaseRewardResponse response = co_await PopupEndLiveCollab::OpenAsync(this->starterScreenShot);
    if (m_OnFinishCollaborationMukbang) m_OnFinishCollaborationMukbang();
    if (GameScenePort::current) GameScenePort::current->ResetToMain(response);
}

// The bodies above are visible in this file alone, so each kind must be instantiated here. A new
// kind without its line would fail to link.
template class CollabMukbang<LiveIceCreamMukbang>;
template class CollabMukbang<LiveConeIceCreamMukbang>;
template class CollabMukbang<LiveRollIceCreamMukbang>;

}  // namespace scoop
