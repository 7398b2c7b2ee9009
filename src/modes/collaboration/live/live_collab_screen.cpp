/*
 * Hands the collaboration's callbacks to the three shared lives and starts the one that fits the
 * chosen ice cream. The setters only store the callbacks and return the screen for chaining. They
 * must come before Initialize, which copies them into the lives.
 */
#include "modes/collaboration/live/live_collab_screen.hpp"

#include "modes/collaboration/live/collab_mukbang.hpp"

namespace scoop {

// The lives are of different types, so the visitor is a template: Initialize needs members that
// each type declares for itself, while starting needs only their common base.
template <class Visit>
void LiveCollabScreen::ForEachLive(Visit visit) {
    visit(*m_BasicMukbang);
    visit(*m_ConeMukbang);
    visit(*m_RollMukbang);
}

LiveCollabScreen& LiveCollabScreen::Initialize() {
    // exchange returns the old value, so only the first call gets past this line. A callback set
    // after that stays in the screen and never reaches the lives.
    if (std::exchange(isInitialize, true)) return *this;
    ForEachLive([this](auto& live) {
        live.m_OnFinishCollaborationMukbang = OnFinishLiveCollaboration;
        live.m_GetCollaboratorDataCallback = GetCollaboratorData;
        live.m_GetCollaboratorIceCreamModelCallback = GetRecommendIceCreamModel;
    });
    return *this;
}

LiveCollabScreen& LiveCollabScreen::SetOnFinishLiveCollaboration(Action callback) {
    OnFinishLiveCollaboration = std::move(callback);
    return *this;
}

LiveCollabScreen& LiveCollabScreen::SetGetCollaboratorDataCallback(std::function<CollaboratorData()> callback) {
    GetCollaboratorData = std::move(callback);
    return *this;
}

LiveCollabScreen& LiveCollabScreen::SetGetRecommendIceCreamModelCallback(
    std::function<RecommendIceCreamModel()> callback) {
    GetRecommendIceCreamModel = std::move(callback);
    return *this;
}

void LiveCollabScreen::StartLiveCollaboration(IceCreamType mode) {
    ForEachLive([mode](IceCreamMukbang& live) {
        live.SetActive(live.Kind() == mode);
        if (live.Kind() == mode) live.StartMukbang();
    });
}

}  // namespace scoop
