/*
 * Turns a target into the nodes it means on the live screen, and puts that screen into words.
 * Paths, labels and the screen listing share one walk down from the roots, which skips hidden
 * branches and reports parents before their children, so matches come in that order. A target made
 * from a node skips the walk and is checked upwards through its parents instead.
 */
#include "support/target.hpp"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/scenes.hpp"
#include "engine/input/pointer.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/collider.hpp"

namespace scoop {
namespace {

// Judges the node alone, not its parents: callers cover those by walking down or climbing up. A
// negative scale, as on a mirrored node, still counts as shown.
bool ShowsItself(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    const bool faded = group && group->IsEnabled() && group->alpha <= 0.001f;
    return node.IsActive() && !node.IsDestroyPending() && !faded && node.Scale().x != 0 && node.Scale().y != 0;
}

// Visits the shown nodes among these and below them, parents first. Behind a curtain only what it spares is shown.
void VisitShown(const std::vector<Node*>& nodes, const std::function<void(Node&)>& visit) {
    for (Node* node : nodes) {
        if (!node->IsActive() || !ShowsItself(*node)) continue;
        visit(*node);
        const auto* curtain = node->Get<Curtain>();
        if (!curtain || !curtain->IsEnabled())
            VisitShown(node->Children(), visit);
        else if (curtain->spared)
            VisitShown({curtain->spared.Get()}, visit);
    }
}

// One step of a path: "Name" or "Name[index]".
std::vector<Node*> FindNamed(const std::vector<Node*>& within, const std::string& step) {
    // "Cell[2]" gives the name "Cell" and the index 2, counted from zero over all matches and not
    // per parent. Without a closing bracket the whole step is the name; brackets without a number
    // make stoul throw.
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    const std::string name = step.substr(0, bracket);
    std::vector<Node*> found;
    VisitShown(within, [&](Node& node) {
        // The walk can reach a node twice: for "A/B" with one A inside another, B lies below both.
        // Listing it once keeps the index right.
        if (node.Name() == name && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
    });
    if (bracket == step.npos) return found;
    const size_t index = std::stoul(step.substr(bracket + 1));
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>();
}

const Text* TextOn(const Node& node) {
    const Text* text = node.Get<Text>();
    return text && text->IsEnabled() && !text->GetText().empty() ? text : nullptr;
}

}  // namespace

Target Label(std::string words) {
    Target target(std::move(words));
    target.m_IsLabel = true;
    return target;
}

std::vector<Node*> Target::Matches() const {
    std::vector<Node*> found;
    if (m_Node) {
        if (*m_Node && IsShown(**m_Node)) found.push_back(m_Node->Get());
    } else if (m_IsLabel) {
        VisitShown(Node::Roots(), [&](Node& node) {
            if (TextOn(node) && TextOn(node)->GetText().find(m_Path) != m_Path.npos) found.push_back(&node);
        });
    } else {
        std::vector<Node*> within = Node::Roots();
        std::istringstream steps(m_Path);
        for (std::string step; std::getline(steps, step, '/');) {
            found = FindNamed(within, step);
            within.clear();
            // The next step starts at the children, so "A/A" needs one A below another. Once a
            // step finds nothing, the result stays empty.
            for (const Node* node : found) std::ranges::copy(node->Children(), std::back_inserter(within));
        }
    }
    return found;
}

std::string Target::Describe() const {
    if (m_Point) return fmt::format("({}, {})", m_Point->x, m_Point->y);
    return fmt::format("{}\"{}\"", m_IsLabel ? "the text " : "", m_Path);
}

bool IsShown(const Node& node) { return ShowsItself(node) && (!node.Parent() || IsShown(*node.Parent())); }

Rect ScreenRectOf(const Node& node) {
    // Below a canvas the rectangle is taken as it is; elsewhere it is in world units and goes
    // through the main camera, if there is one.
    if (node.GetInParent<Canvas>() || !Camera::Main()) return node.WorldRect();
    const auto* collider = node.Get<Collider2D>();
    return Camera::Main()->WorldToScreenTransform().Apply(collider ? collider->WorldBounds() : node.WorldRect());
}

bool HandlesPointer(const Node& node) {
    return node.Get<PressHandler>() || node.Get<ClickHandler>() || node.Get<DragHandler>() || node.Get<HoverHandler>();
}

std::string DescribeScreen() {
    std::string lines = fmt::format("On screen in scene \"{}\":\n", Scenes::ActiveName());
    VisitShown(Node::Roots(), [&](Node& node) {
        const Vec2 at = ScreenRectOf(node).Center();
        if (HandlesPointer(node)) lines += fmt::format("  touch {} ({:.0f}, {:.0f})\n", node.Path(), at.x, at.y);
        if (TextOn(node)) lines += fmt::format("  text  {} \"{}\"\n", node.Path(), TextOn(node)->GetText());
    });
    return lines;
}

}  // namespace scoop
