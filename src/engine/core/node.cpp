#include "engine/core/node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/stage.hpp"

namespace scoop {
namespace {

std::vector<Node*> Unowned(const std::vector<std::unique_ptr<Node>>& nodes) {
    std::vector<Node*> pointers;
    pointers.reserve(nodes.size());
    for (const auto& node : nodes) pointers.push_back(node.get());
    return pointers;
}

}  // namespace

Node::~Node() = default;

Node& Node::Make(Node* parent, std::string name) {
    auto* node = new Node(std::move(name), parent);
    node->Siblings().emplace_back(node);
    if (!parent) node->m_Held = Stage::HoldRoot(*node);
    return *node;
}

Node& Node::Create(std::string name) {
    Node& node = Make(nullptr, std::move(name));
    node.RefreshActivity();
    return node;
}

Node& Node::Build(Node* parent, std::string name, const std::function<void(Node&)>& build) {
    Node& node = Make(parent, std::move(name));
    node.m_Building = true;
    try {
        build(node);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node.m_Building = false;
    node.RefreshActivity();
    return node;
}

Node& Node::AddChild(std::string name, const Placement& placement) {
    Node& child = Make(this, std::move(name));
    child.m_Placement = placement;
    child.m_Active = m_Active;
    return child;
}

void Node::Destroy() {
    if (!std::exchange(m_DestroyPending, true)) Stage::QueueDestruction(*this);
}

void Node::KeepAcrossScenes() {
    if (m_Parent)
        m_Parent->KeepAcrossScenes();
    else
        m_Kept = true;
}

std::string Node::Path() const { return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name; }

void Node::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) RefreshActivity();
}

// The whole subtree changes before any component hears of it, so that each sees a consistent tree.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    Stage::Refresh(affected);
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Building && !m_Held && (!m_Parent || m_Parent->m_Active);
    if (std::exchange(m_Active, active) == active) return;
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children) child->MarkActivity(affected);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return m_Parent ? m_Parent->m_Children : Stage::Roots(); }

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == m_Parent) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
    const Affine world = WorldTransform();

    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent = parent;
    Siblings().push_back(std::move(self));

    const std::optional<Affine> fromWorld = parent ? parent->WorldTransform().Inverse() : Affine();
    if (keepWorldPose && fromWorld) {
        const Affine local = *fromWorld * world;
        const bool mirrored = local.x.x * local.y.y < local.y.x * local.x.y;
        m_Scale = {mirrored ? -Length(local.x) : Length(local.x), Length(local.y)};
        m_Rotation = Degrees(std::atan2(-local.y.x, local.y.y));
        SetLocalPosition(local.origin);
    }
    RefreshActivity();
}

std::vector<Node*> Node::Children() const { return Unowned(m_Children); }

std::vector<Node*> Node::Roots() { return Unowned(Stage::Roots()); }

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (Node* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<Node>::get) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Component& Node::Attach(std::unique_ptr<Component> component, unsigned steps) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Node = this;
    attached.m_Steps = steps;
    Stage::Call(attached, "OnAttached", &Component::OnAttached);
    attached.FollowActivity();
    return attached;
}

void Node::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : m_Components) visit(*component);
    for (const auto& child : m_Children)
        if (includeInactive || child->m_ActiveSelf) child->VisitComponents(includeInactive, visit);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_Placement.anchorMin = min;
    m_Placement.anchorMax = max;
}

Vec2 Node::Size() const {
    const Vec2 span = m_Placement.anchorMax - m_Placement.anchorMin;
    return m_Parent && span != Vec2(0) ? m_Parent->Size() * span + m_Placement.size : m_Placement.size;
}

void Node::SetSize(Vec2 size) { m_Placement.size = size - (Size() - m_Placement.size); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
    m_Placement.size = max - min;
    m_Placement.offset = min + m_Placement.size * m_Placement.pivot;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * m_Placement.pivot, size * (1.0f - m_Placement.pivot)};
}

// The point that the anchored position is counted from, seen from the parent's pivot.
Vec2 Node::AnchorPoint() const {
    if (!m_Parent) return Vec2(0);
    const Vec2 anchor = m_Placement.anchorMin + (m_Placement.anchorMax - m_Placement.anchorMin) * m_Placement.pivot;
    const Vec2 fromPivot = anchor - m_Parent->Pivot();
    return fromPivot == Vec2(0) ? fromPivot : fromPivot * m_Parent->Size();
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + m_Placement.offset; }

void Node::SetLocalPosition(Vec2 position) { m_Placement.offset = position - AnchorPoint(); }

void Node::SetPosition(Vec2 worldPosition) {
    if (!m_Parent) return SetLocalPosition(worldPosition);
    if (const auto fromWorld = m_Parent->WorldTransform().Inverse()) SetLocalPosition(fromWorld->Apply(worldPosition));
}

Vec2 Node::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale; }

Affine Node::WorldTransform() const {
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::ToLocal(Vec2 worldPoint) const {
    const std::optional<Affine> fromWorld = WorldTransform().Inverse();
    return fromWorld ? fromWorld->Apply(worldPoint) : Vec2(0);
}

}  // namespace scoop
