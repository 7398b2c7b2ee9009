#pragma once

#include "content/session/play_records.hpp"
#include "modes/collaboration/collaborator_data.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class FindCollaboratorScreen;
class LiveCollabScreen;
class MakeIceCreamCollabScreen;

NAMED_ENUM(CollabStep, FindCollaborator, MakeIceCream, LiveCollaboration, EndLiveCollaboration);

// An empty last step. A stream ends with its reward and never comes here.
class EndLiveCollabScreen : public Component {
public:
    EndLiveCollabScreen& Initialize() {
        isInitialize = true;
        return *this;
    }
    void Reset() {}
    void StartEndLiveCollaboration() {}

    bool isInitialize = false;
};

// Runs a stream with a partner: the search, the making side by side and the shared live, one screen at a time. It keeps
// the partner and her recipe for the screens. The header is away for as long as it is shown.
class PopupCollaboration : public SingletonPopup<PopupCollaboration> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Collaboration/PopupCollaboration";

    static PopupCollaboration& getInstance() { return SingletonPopup::getInstance(kTemplate); }

    Ref<FindCollaboratorScreen> findCollaboratorScreen;
    Ref<MakeIceCreamCollabScreen> makeIceCreamCollabScreen;
    Ref<LiveCollabScreen> liveCollabScreen;
    Ref<EndLiveCollabScreen> endLiveCollabScreen;

    // Begins a new stream.
    void Show() override;
    void Hide() override;
    // Shows that step's screen alone, and starts it.
    void SwitchStep(CollabStep step);

    void SetCollaboratorData(const CollaboratorData& data) { collaboratorData = data; }
    const CollaboratorData& GetCollaboratorData() const { return collaboratorData; }
    void SetCollaboratorIceCreamModel(const RecommendIceCreamModel& model) { collaboratorIceCreamModel = model; }
    const RecommendIceCreamModel& GetCollaboratorIceCreamModel() const { return collaboratorIceCreamModel; }

    void Awake() override;
    void OnDisable() override;

private:
    void Initialize();
    void OnFinishFindCollaborator();

    bool isInitialized = false;
    CollaboratorData collaboratorData;
    RecommendIceCreamModel collaboratorIceCreamModel;
};

}  // namespace scoop
