/*
 * Shows one food of the tray by switching pictures on and off, and handles its wrapper and the
 * cursor that carries it. A simple food has a picture for each of its states, while a food of
 * pieces hands its bites on to views of the same type. The slot that owns the view sets the states
 * and calls PickUp and PutDown around a gesture.
 */
#include "modes/lunch_milktea/lunch/food/lunch_food_state.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Counted from 1, both included.
void ShowRange(const std::vector<Ref<Node>>& nodes, int first, int last) {
    // A range outside the list is allowed and hides everything: state 5 of 4 pictures leaves none
    // showing.
    for (int number = 1; number <= std::ssize(nodes); ++number)
        nodes[number - 1]->SetActive(number >= first && number <= last);
}

}  // namespace

void LunchFoodState::ResetState() {
    isPeeled = isPeeling = false;
    if (m_Spoon) m_Spoon->SetActive(false);
}

void LunchFoodState::ResetPieces() {
    for (const Ref<LunchFoodState>& piece : m_SubStates) {
        if (piece->m_NeedPeeling)
            piece->SetPeel();
        else
            piece->SetState(1);
    }
}

void LunchFoodState::ShowPictures(int first, int last) { ShowRange(m_FoodStates, first, last); }

void LunchFoodState::SetState(int state) {
    currentState = state;
    const int count = static_cast<int>(m_FoodStates.size());
    // While such a food is eaten, the pieces from the starting one on stay visible, so the
    // leftovers of finished pieces remain in the tray.
    if (m_UseSubState && !m_HideSubStateWhenEaten && isEating)
        ShowPictures(startState, count);
    else
        ShowPictures(state, m_HideLaterState ? state : count);
    // Callers read the tip from the whole food, so it has to follow the current piece. Past the
    // last piece the old tip stays.
    if (const LunchFoodState* piece = GetSubState()) m_SpoonRect = piece->m_SpoonRect;
}

LunchFoodState* LunchFoodState::GetSubState() const {
    const bool exists = m_UseSubState && currentState >= 1 && currentState <= std::ssize(m_SubStates);
    return exists ? m_SubStates[currentState - 1].Get() : nullptr;
}

void LunchFoodState::SetPeel() {
    SetImageState(0);
    m_PeelState->SetActive(true);
}

void LunchFoodState::Peel() {
    // The exchange also marks the peeling as begun, so a second press during the animation does
    // nothing.
    if (!m_NeedPeeling || std::exchange(isPeeling, true)) return;
    m_PeelState->SetActive(true);
    InGameManager::VibrateDevice_Pop();
    SoundConfig::getInstance().PlaySoundTearing();
    const auto open = [this] {
        isPeeling = false;
        m_PeelState->SetActive(false);
        SetState(1);
    };
    GetNode().SetScale(1);
    tween::Scale(GetNode(), Vec2(0.9f, 1.1f), 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete(open);
}

void LunchFoodState::PickUp(Vec2 position, int state) {
    m_Spoon->SetActive(true);
    MoveCursor(position);
    // Tool shapes go by state, and a state beyond the list keeps the shape already showing.
    if (m_UseTool && m_UseDifferentTools && state <= std::ssize(m_SpoonShape)) ShowRange(m_SpoonShape, state, state);
    if (cursorCanvas) cursorCanvas->overrideSorting = true;
}

void LunchFoodState::PutDown() {
    m_Spoon->SetActive(false);
    m_Container->SetLocalPosition(Vec2(0));
    if (cursorCanvas) cursorCanvas->overrideSorting = false;
}

}  // namespace scoop
