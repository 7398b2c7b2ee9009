/*
 * Filling clears the holder first, so the old contents are hidden before the new copy is made.
 */
#include "icecream/made/holders.hpp"

namespace scoop {

void EmptyHolder(Node& holder) {
    for (Node* child : holder.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

Node& FillHolder(Node& holder, const TemplatePath& contents) {
    EmptyHolder(holder);
    Node& copy = contents.Instantiate(&holder);
    copy.SetLocalPosition({0, 0});
    return copy;
}

}  // namespace scoop
