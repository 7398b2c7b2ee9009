/*
 * Lends out nodes by name and takes them back by moving them between the scene's root and one
 * folder per name under the pool's own node. A spawn takes the folder's first child, or copies the
 * template when the folder is empty. The tree is the only record of what is free, so a node counts
 * as free as soon as it is a folder's child.
 */
#include "foundation/pooling/pooling.hpp"

namespace scoop {

Pooling& Pooling::Instance() { return InstanceOrCreate("Pooling"); }

Node& Pooling::SpawnObject(const std::string& name, bool isEnable) {
    Node& object = Take(name);
    object.SetActive(isEnable);
    return object;
}

Node& Pooling::SpawnObject(const std::string& name, bool isEnable, Vec2 position) {
    Node& object = Take(name);
    object.SetPosition(position);
    object.SetActive(isEnable);
    return object;
}

void Pooling::ReturnObject(const std::string& name, Ref<Node> object, float delayTime) {
    if (delayTime <= 0)
        ReturnImmediately(name, object);
    else
        After(RealSeconds(delayTime), [this, name, object] { ReturnImmediately(name, object); });
}

void Pooling::ReturnImmediately(const std::string& name, Ref<Node> object) {
    // A delayed return may find its object gone or about to go; filing it would hand a dying node
    // to a later spawn.
    if (!object || object->IsDestroyPending()) return;
    object->SetName(name);
    object->SetParent(&FolderOf(name));
    object->SetActive(false);
}

Node& Pooling::Take(const std::string& name) {
    const Node& folder = FolderOf(name);
    Node& object = folder.ChildCount() > 0 ? folder.Child(0) : Template::Load("Prefabs/" + name).Instantiate();
    object.SetName(name);
    object.SetParent(nullptr);
    return object;
}

Node& Pooling::FolderOf(const std::string& name) {
    // Not Node::Find: a template's name may hold a "/".
    for (Node* folder : GetNode().Children())
        if (folder->Name() == name) return *folder;
    return GetNode().AddChild(name);
}

}  // namespace scoop
