#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"
#include "modes/collaboration/collaborator_data.hpp"

namespace scoop {

class CanvasGroup;
class CountingLabel;
class Image;
class LiveChat;
class LiveRoom;
class Text;

// Makes up the partner from everything in the content, unlocked or not, and stages the search for her: candidates flick
// by, the last one steps forward, the player joins her and both dance. It takes about fifteen seconds and saves
// nothing.
class FindCollaboratorScreen : public Component {
public:
    static constexpr int MAX_FIND_COLLABORATOR_COUNT = 25;

    // Shows her wall, m_CollaboratorWall, and her table.
    Ref<LiveRoom> m_Room;
    Ref<Image> m_CollaboratorWall, m_FrameWall, m_Food;
    Ref<Node> m_CollaboratorHolder, m_PlayerPhoneHolder, m_TableHolder, m_PlayerContainer;
    Ref<Node> m_CollaboratorPetHolder, m_PlayerPetHolder;
    Ref<Text> txtCollaboratorFollower, m_CollaboratorNameBottom, m_PlayerNameBottom, m_CollaboratorName, m_PlayerName;
    Ref<CanvasGroup> m_FindGuestWall, txtFindingCollaborator, m_CollaboratorFrame;
    Ref<CanvasGroup> m_CollaboratorNameCanvas, m_PlayerNameCanvas, m_LivestreamCanvas, m_CollaboratorPlate;
    // The candidates' looks come from both, the partner's from the second.
    RigData m_RedHair, m_OrangeHair;
    Ref<Rig> m_CollaboratorSkin, m_PlayerSkin, m_PlayerPhoneSkin;
    Ref<LiveChat> m_LiveChat;
    Ref<CountingLabel> m_TxtViewerCount;

    Action OnFinishFindCollaborator;
    std::function<void(const CollaboratorData&)> SetCollaboratorData;

    // Looks up the partners' names, once.
    FindCollaboratorScreen& Initialize();
    FindCollaboratorScreen& SetOnFinishFindCollaborator(Action callback);
    FindCollaboratorScreen& SetCollaboratorDataCallback(std::function<void(const CollaboratorData&)> callback);
    void Reset();
    void StartFindingCollaborator();
    // Draws the candidates and the partner, and hands her to SetCollaboratorData. What an empty table cannot give
    // stays as it is.
    void GenerateListRandomDecoration();
    void OnFinishFindingCollaborator();

private:
    struct Look {
        RigData rig;
        std::string skin;
    };

    // These two give the name code of what they drew.
    std::string DrawWalls();
    std::string DrawPets();
    void DrawLooks();
    void ShowCandidate(int frame);
    float BottomEdge() const;

    Routine IEFindCollaborator();
    Routine ShowTable(float delay);
    Routine ShowPet(float delay);
    Routine ShowPlayer(float delay);
    Routine PlayDanceAnimation(float delay);
    Routine IIncreaseViewer();

    std::vector<Picture> m_WallSprites;
    std::vector<Look> m_skinNames;
    std::vector<std::string> m_CollaboratorNames;
    Ref<Rig> m_CollabPetAnimation, m_PlayerPetAnimation;
};

}  // namespace scoop
