#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.hpp"

namespace scoop {

// Something on the screen, as a playthrough names it:
//
//     "Close"               a shown node of that name
//     "PopupShop/Close"     one anywhere below a "PopupShop"
//     "List/Cell[2]/Buy"    below the third shown "Cell" of the list
//     Label("Claim")        a shown text that contains the words
//     node, component       that very node
//     Vec2(320, 500)        a point, in screen pixels from the bottom left
//
// Shown means active, and neither faded out nor scaled to nothing.
class Target {
public:
    Target(const char* path) : m_Path(path) {}
    Target(std::string path) : m_Path(std::move(path)) {}
    Target(Node& node) : m_Node(node), m_Path(node.Path()) {}
    Target(const Component& component) : Target(component.GetNode()) {}
    template <class T>
    Target(const Ref<T>& handle) : Target(*handle) {}
    Target(Vec2 point) : m_Point(point) {}
    friend Target Label(std::string words);

    // In hierarchy order.
    std::vector<Node*> Matches() const;
    const std::optional<Vec2>& Point() const { return m_Point; }
    std::string Describe() const;

private:
    std::optional<Ref<Node>> m_Node;
    std::optional<Vec2> m_Point;
    std::string m_Path;
    bool m_IsLabel = false;
};

Target Label(std::string words);

bool IsShown(const Node& node);
// Of its collider if it has one and otherwise of its rectangle, in screen pixels.
Rect ScreenRectOf(const Node& node);
// Whether a component of the node handles presses, clicks, drags or hovering.
bool HandlesPointer(const Node& node);
// The scene, what can be touched and what can be read, for a failure's message.
std::string DescribeScreen();

}  // namespace scoop
