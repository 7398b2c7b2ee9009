/*
 * Holds one handler for each listener and runs it in the frame in which the back key goes up.
 * While no handler is set, Update does nothing.
 */
#include "foundation/components/on_back_press_listener.hpp"

#include "engine/core/node.hpp"
#include "engine/input/input.hpp"

namespace scoop {

OnBackPressListener& OnBackPressListener::AddListenerForObject(Node& node, Action onBackPress) {
    auto& listener = node.GetOrAdd<OnBackPressListener>();
    listener.m_OnBackPress = std::move(onBackPress);
    return listener;
}

void OnBackPressListener::Update() {
    if (!m_OnBackPress || !Input::KeyWentUp(Key::Back)) return;
    const Action handler = m_OnBackPress;  // It may replace itself.
    handler();
}

}  // namespace scoop
