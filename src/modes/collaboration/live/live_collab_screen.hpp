#pragma once

#include <functional>

#include "content/session/play_records.hpp"
#include "engine/core/component.hpp"
#include "modes/collaboration/collaborator_data.hpp"

namespace scoop {

class Collab_LiveConeIceCreamMukbang;
class Collab_LiveIceCreamMukbang;
class Collab_LiveRollIceCreamMukbang;

// The live step of a collaboration. It holds a shared live for each kind of ice cream.
class LiveCollabScreen : public Component {
public:
    Ref<Collab_LiveIceCreamMukbang> m_BasicMukbang;
    Ref<Collab_LiveConeIceCreamMukbang> m_ConeMukbang;
    Ref<Collab_LiveRollIceCreamMukbang> m_RollMukbang;

    Action OnFinishLiveCollaboration;
    std::function<CollaboratorData()> GetCollaboratorData;
    std::function<RecommendIceCreamModel()> GetRecommendIceCreamModel;

    // Passes the three callbacks on to the lives, once.
    LiveCollabScreen& Initialize();
    LiveCollabScreen& SetOnFinishLiveCollaboration(Action callback);
    LiveCollabScreen& SetGetCollaboratorDataCallback(std::function<CollaboratorData()> callback);
    LiveCollabScreen& SetGetRecommendIceCreamModelCallback(std::function<RecommendIceCreamModel()> callback);
    // The lives reset themselves when they start.
    void Reset() {}
    // Shows that kind's live alone, and starts it. Any other kind starts none.
    void StartLiveCollaboration(IceCreamType mode);

private:
    template <class Visit>
    void ForEachLive(Visit visit);

    bool isInitialize = false;
};

}  // namespace scoop
