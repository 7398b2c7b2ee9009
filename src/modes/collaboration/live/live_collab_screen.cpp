#include "modes/collaboration/live/live_collab_screen.hpp"

#include "modes/collaboration/live/collab_mukbang.hpp"

namespace scoop {

template <class Visit>
void LiveCollabScreen::ForEachLive(Visit visit) {
    visit(*m_BasicMukbang);
    visit(*m_ConeMukbang);
    visit(*m_RollMukbang);
}

void LiveCollabScreen::Initialize() {
    ForEachLive([this](auto& live) {
        live.m_OnFinishCollaborationMukbang = OnFinishLiveCollaboration;
        live.m_GetCollaboratorDataCallback = GetCollaboratorData;
        live.m_GetCollaboratorIceCreamModelCallback = GetRecommendIceCreamModel;
    });
}

void LiveCollabScreen::StartLiveCollaboration(IceCreamType mode) {
    ForEachLive([mode](IceCreamMukbang& live) {
        live.SetActive(live.Kind() == mode);
        if (live.Kind() == mode) live.StartMukbang();
    });
}

}  // namespace scoop
