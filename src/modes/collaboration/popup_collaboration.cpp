/*
 * Leads a stream from the search through the making to the live by way of callbacks. Each of these
 * screens reports its end, and the answer is a switch of step or, after the live, Hide. The search
 * stores the partner's data, which both later screens read; the making stores the recipe it draws,
 * which the live reads.
 */
#include "modes/collaboration/popup_collaboration.hpp"

#include "content/game_data_manager.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/collaboration/live/live_collab_screen.hpp"
#include "modes/collaboration/making/make_ice_cream_collab_screen.hpp"
#include "modes/collaboration/search/find_collaborator_screen.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

// A popup that cannot claim the single instance is left without callbacks.
void PopupCollaboration::Awake() {
    if (ClaimInstance()) Initialize();
}

void PopupCollaboration::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    // The screens are parts of this popup, so no callback outlives it.
    const auto partner = [this] { return GetCollaboratorData(); };

    findCollaboratorScreen->OnFinishFindCollaborator = [this] { OnFinishFindCollaborator(); };
    findCollaboratorScreen->SetCollaboratorData = [this](const CollaboratorData& data) { SetCollaboratorData(data); };
    findCollaboratorScreen->Initialize();

    // Initialize comes last in the chain, as it copies the finish callback to the controllers.
    makeIceCreamCollabScreen->SetOnFinishMakeIceCream([this] { SwitchStep(CollabStep::LiveCollaboration); })
        .SetGetCollaboratorDataCallback(partner)
        .SetRecommendIceCreamModelCallback(
            [this](const RecommendIceCreamModel& model) { SetCollaboratorIceCreamModel(model); })
        .Initialize();

    liveCollabScreen->SetOnFinishLiveCollaboration([this] { Hide(); })
        .SetGetCollaboratorDataCallback(partner)
        .SetGetRecommendIceCreamModelCallback([this] { return GetCollaboratorIceCreamModel(); })
        .Initialize();
    endLiveCollabScreen->Initialize();
}

void PopupCollaboration::Show() {
    SingletonPopup::Show();
    GameDataManager::getInstance().m_GameMode = GameEnums::GameMode::Collaboration;
    InGameManager::MarkPlayStarted();
    GameTracking::TrackGamePlayStart();
    SoundConfig::getInstance().PlayMusicCollaboration();
    UIHeader::getInstance().Hide();
    SwitchStep(CollabStep::FindCollaborator);
}

void PopupCollaboration::Hide() {
    SingletonPopup::Hide();
    UIHeader::getInstance().Show();
    const Ref<GameScenePort>& scene = GameScenePort::current;
    // The home music returns only over the home sub-screen; elsewhere, or with no scene, this
    // leaves the music alone.
    if (scene && scene->m_CurrentSubScreen == HomeSubScreen::Home) SoundConfig::getInstance().PlayMusicHome();
}

// Brings the header back even when the popup is switched off without Hide. It tests the instance
// first, so a header already gone is passed over.
void PopupCollaboration::OnDisable() {
    if (UIHeader::instance) UIHeader::instance->Show();
}

// The search screen stays active until half a second after the transition's callback, when
// SwitchStep replaces it.
void PopupCollaboration::OnFinishFindCollaborator() {
    const Action startMaking = Guard([this] { SwitchStep(CollabStep::MakeIceCream); });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the copy inside std::function
    PopupScreenTransition::getInstance().Show(0, [startMaking] { CallFuncDelay::CallFunc(0.5f, false, startMaking); });
}

// The screens are switched before the chosen one starts. Reset goes before the start because the
// making's Reset stops all its routines and would end the new one. Choosing the same step again
// begins it afresh, and the last step merely shows its screen.
void PopupCollaboration::SwitchStep(CollabStep step) {
    using enum CollabStep;
    findCollaboratorScreen->SetActive(step == FindCollaborator);
    makeIceCreamCollabScreen->SetActive(step == MakeIceCream);
    liveCollabScreen->SetActive(step == LiveCollaboration);
    endLiveCollabScreen->SetActive(step == EndLiveCollaboration);

    if (step == FindCollaborator) {
        findCollaboratorScreen->Reset();
        findCollaboratorScreen->StartFindingCollaborator();
    } else if (step == MakeIceCream) {
        makeIceCreamCollabScreen->Reset();
        makeIceCreamCollabScreen->StartMakeIceCreamCollab();
    } else if (step == LiveCollaboration) {
        liveCollabScreen->StartLiveCollaboration(GameDataManager::getInstance().m_MakeIceCreamMode);
    }
}

}  // namespace scoop
