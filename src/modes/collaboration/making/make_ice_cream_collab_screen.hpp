#pragma once

#include <functional>

#include "content/session/play_records.hpp"
#include "engine/core/component.hpp"
#include "modes/collaboration/collaborator_data.hpp"

namespace scoop {

class CanvasGroup;
class Collab_MakeIceCreamConeController;
class Collab_MakeIceCreamController;
class Collab_MakeRollIceCreamController;
class Text;

// The making step of a collaboration. The two streamers meet on a card, which then moves into a corner; the kind and
// the partner's recipe are drawn, and that kind's making begins. Now and then a touch makes one of them pull a face.
class MakeIceCreamCollabScreen : public Component {
public:
    Ref<Collab_MakeIceCreamController> m_BasicMakeIceCream;
    Ref<Collab_MakeIceCreamConeController> m_MakeConeIceCream;
    Ref<Collab_MakeRollIceCreamController> m_MakeRollIceCream;
    // Each on its controller's node.
    Ref<CanvasGroup> m_BasicMakeIceCreamCanvasGroup, m_MakeConeIceCreamCanvasGroup, m_MakeRollIceCreamCanvasGroup;

    // The card, where it is during the meeting and afterwards, and what is shown around it during the meeting.
    Ref<CanvasGroup> m_CharactersCanvasGroup, m_Greeting;
    Ref<Node> m_MeetingPos, m_CornerPos;
    Ref<Node> m_CharacterContainer, m_CollaboratorContainer;
    Ref<Rig> m_CharacterSkin, m_CollaboratorSkin;
    Ref<Text> m_CharacterNameText, m_CollaboratorNameText;

    Action OnFinishMakeIceCream;
    std::function<CollaboratorData()> GetCollaboratorData;
    std::function<void(const RecommendIceCreamModel&)> SetCollaboratorIceCreamModel;
    // The partner's recipe, drawn anew at every making.
    RecommendIceCreamModel m_CollaboratorRecommendData;

    // Passes OnFinishMakeIceCream on to the controllers, once.
    MakeIceCreamCollabScreen& Initialize();
    MakeIceCreamCollabScreen& SetOnFinishMakeIceCream(Action callback);
    MakeIceCreamCollabScreen& SetGetCollaboratorDataCallback(std::function<CollaboratorData()> callback);
    MakeIceCreamCollabScreen& SetRecommendIceCreamModelCallback(
        std::function<void(const RecommendIceCreamModel&)> callback);
    void Reset();
    void StartMakeIceCreamCollab();

private:
    template <class Visit>
    void ForEachController(Visit visit);
    void MoveCardToCorner();

    bool isInitialize = false;

    Routine IEStartMakeIceCreamCollab();
    Routine IEShowCollabUI();
    Routine IEShowCharacter();
    Routine IEUpdateCharacterEmotion();
    Routine ResetCharacterAnimationAfterDelay(Ref<Rig> skin, float delay);
};

}  // namespace scoop
