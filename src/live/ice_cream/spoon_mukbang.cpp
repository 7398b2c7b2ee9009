/*
 * Adds a spoon to the shared live. A cup reports the start of a spoonful with its cream and syrup,
 * the spoon shows them and follows the pointer, and Eat empties it at the mouth. The spoon itself
 * stays out after a bite, so that the same drag can fill it again from any cup that finds
 * CanKeepSpooningIceCream true.
 */
#include "live/ice_cream/spoon_mukbang.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "icecream/made/spooned_ice_cream.hpp"

namespace scoop {
namespace {

SpoonedIceCream& AsCup(const Ref<TableIceCream>& place) { return dynamic_cast<SpoonedIceCream&>(*place); }

}  // namespace

void SpoonMukbang::Awake() {
    IceCreamMukbang::Awake();
    for (const Ref<TableIceCream>& place : m_ListIceCreamLive) {
        SpoonedIceCream& cup = AsCup(place);
        cup.onPointerDownIceCream.Add(this, &SpoonMukbang::OnBeginSpooning);
        cup.onDragSpoon.Add(this, &SpoonMukbang::OnDraggingSpoon);
        cup.onPointerUpIceCream.Add(this, &SpoonMukbang::OnEndSpooning);
        cup.onCheckCanSpoonFood = [this] { return CanKeepSpooningIceCream(); };
    }
}

void SpoonMukbang::ResetData() {
    IceCreamMukbang::ResetData();
    m_Spoon->SetActive(false);
}

void SpoonMukbang::OnBeginSpooning(const PointerEvent& eventData, int iceCreamIndex, int iceCreamBite, int siroBite,
                                   bool interruptFromOther) {
    // Must be settled before HoldIceCream replaces m_CurrentIceCream. The same cup only has its
    // just-eaten mark cleared; a different one has its spoon put down.
    if (interruptFromOther && m_CurrentIceCream) {
        if (m_CurrentIceCream->m_Index == iceCreamIndex)
            m_CurrentIceCream->m_JustEaten = false;
        else
            AsCup(m_CurrentIceCream).PutDownSpoon();
    }
    const ICSiroSO* siro = GameResourceManager::getInstance().GetSiro(siroBite);
    m_IceCreamBite->picture = SpoonfulOf(iceCreamBite);
    // A cup without a known syrup gets an empty picture, which also clears the last one.
    m_SiroBite->picture = siro ? siro->siroBite : Picture();
    m_IceCreamBite->SetActive(true);
    m_Spoon->SetActive(true);
    m_Spoon->SetPosition(eventData.position);
    HoldIceCream(iceCreamIndex);
}

void SpoonMukbang::OnDraggingSpoon(const PointerEvent& eventData) {
    if (!m_IsSpooning || m_IsPremiumFood) return;
    m_Spoon->SetPosition(eventData.position);
    // An empty spoon still follows the pointer, but has nothing to bring to the mouth.
    if (m_HaveFood) FollowFood(*m_RectToEat);
}

void SpoonMukbang::OnEndSpooning(const PointerEvent&) {
    m_Spoon->SetActive(false);
    if (!m_CurrentIceCream || !m_CurrentIceCream->m_CanEat) return EndGesture();
    AsCup(m_CurrentIceCream).PutDownSpoon();
    Release();
}

void SpoonMukbang::Eat(Mouth& mouth) {
    ResetEatState();
    ShowMouthArea(false);
    // Hides the food alone; the spoon goes only when the pointer lifts or the last food is eaten.
    m_IceCreamBite->SetActive(false);
    BiteIceCream(mouth);
    mouth.Chew(FoodSound::Cream, FoodAnimType::Normal,
               mouth.ReactToIceCream(*m_CurrentIceCream, m_CurrentIceCream->Is_Eaten()));
    ResetState();
    if (CheckAllFoodEaten()) m_Spoon->SetActive(false);
}

Picture LiveIceCreamMukbang::SpoonfulOf(int creamIndex) const {
    const ICCreamSO* cream = GameResourceManager::getInstance().GetCream(creamIndex);
    return cream ? cream->iceCreamBite : Picture();
}

Picture LiveRollIceCreamMukbang::SpoonfulOf(int creamIndex) const {
    const ICRollCreamSO* cream = GameResourceManager::getInstance().GetRollIngredient(creamIndex);
    return cream ? cream->iceCreamBite : Picture();
}

}  // namespace scoop
