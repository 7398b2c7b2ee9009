#pragma once

// The step screens of the collaboration. Each fills its parent and begins hidden.
namespace scoop {

class FindCollaboratorScreen;
class Image;
class LiveCollabScreen;
class MakeIceCreamCollabScreen;
class Node;

// The partner's wall lies outside the search screen, as it stays behind the making.
FindCollaboratorScreen& BuildFindCollaborator(Node& parent, Image& wall);
// The backdrop is what has to make way for a making that is drawn in the world.
MakeIceCreamCollabScreen& BuildMakeIceCreamCollab(Node& parent, Node& backdrop);
LiveCollabScreen& BuildLiveCollab(Node& parent);

}  // namespace scoop
