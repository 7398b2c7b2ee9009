/*
 * Connects the cones' pointer events to the shared live. A press holds a cone, a drag moves its
 * bite area along with the finger, and Eat takes the bite, plays the reaction and checks for the
 * end.
 */
#include "live/ice_cream/live_cone_ice_cream_mukbang.hpp"

#include "data/db_helper.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "live/ice_cream/cone_ice_cream_live.hpp"

namespace scoop {
namespace {

constexpr int kFirstCrispyState = 4;

// Every place in this live must be a ConeIceCreamLive; the reference cast throws on another type.
ConeIceCreamLive& AsCone(const Ref<TableIceCream>& place) { return dynamic_cast<ConeIceCreamLive&>(*place); }

}  // namespace

void LiveConeIceCreamMukbang::Awake() {
    IceCreamMukbang::Awake();
    for (const Ref<TableIceCream>& place : m_ListIceCreamLive) {
        ConeIceCreamLive& cone = AsCone(place);
        cone.onPointerDownFood.Add(this, &LiveConeIceCreamMukbang::OnBeginSpooning);
        cone.onDragSpoon.Add(this, &LiveConeIceCreamMukbang::OnDraggingSpoon);
        cone.onPointerUpFood.Add(this, &LiveConeIceCreamMukbang::OnEndSpooning);
    }
}

int LiveConeIceCreamMukbang::BaseViewerCount() const { return DBHelper::GetConfigInt("base_viewer", 10000); }

void LiveConeIceCreamMukbang::PrepareIceCreams() {
    IceCreamMukbang::PrepareIceCreams();
    for (const Ref<TableIceCream>& place : m_ListIceCreamLive) AsCone(place).cursorLayer = CursorLayer();
}

void LiveConeIceCreamMukbang::OnDraggingSpoon(const PointerEvent&) {
    if (!m_HaveFood || m_IsPremiumFood || !m_CurrentIceCream) return;
    // A cone may have no area to bite, and then the drag does nothing.
    if (const Node* biteRect = AsCone(m_CurrentIceCream).EatRect()) FollowFood(*biteRect);
}

void LiveConeIceCreamMukbang::Eat(Mouth& mouth) {
    BiteIceCream(mouth);
    const bool finished = m_CurrentIceCream->Is_Eaten();
    // Only a finished cone ends the gesture; otherwise it stays in hand for the next bite.
    if (finished) {
        EndGesture();
        ResetState();
    }
    // Read after the bite, so the sound follows the state it left: 3 sounds creamy, 4 crispy.
    const bool crispy = m_CurrentIceCream->m_IceCream->current_state >= kFirstCrispyState;
    mouth.Chew(crispy ? FoodSound::CrispyFood : FoodSound::Cream, FoodAnimType::Normal,
               mouth.ReactToIceCream(*m_CurrentIceCream, finished));
    CheckAllFoodEaten();
}

}  // namespace scoop
