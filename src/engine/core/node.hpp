#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/placement.hpp"

namespace scoop {

// An object of a scene: a name, a rectangle, components and children. Parents own children; everything else holds a
// Ref. Below a Canvas, world positions are screen pixels from the bottom left; elsewhere they are world units.
class Node final : public Object {
public:
    ~Node() override;

    // A new active node at the root of the scene.
    static Node& Create(std::string name);
    // Runs build on a new node (a root if parent is null) and only then activates it, so that every creation step
    // finds its fields bound. The node stays hidden if build deactivates it.
    static Node& Build(Node* parent, std::string name, const std::function<void(Node&)>& build);
    Node& AddChild(std::string name, const Placement& placement = {});
    // Takes effect at the end of the frame; twice is harmless.
    void Destroy();
    bool IsDestroyPending() const { return m_DestroyPending; }
    // Lets this node's root outlive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    // Whether this node and all its parents are active.
    bool IsActive() const { return m_Active; }

    // Hierarchy. Later siblings are drawn over earlier ones.
    Node* Parent() const { return m_Parent; }
    // Null makes it a root. By default its placement is kept, so it moves with the change of parent.
    void SetParent(Node* parent, bool keepWorldPose = false);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    // A copy, safe to walk while the hierarchy changes.
    std::vector<Node*> Children() const;
    // The descendant at "Child/Grandchild", active or not; null if there is none.
    Node* Find(std::string_view path) const;
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    static std::vector<Node*> Roots();

    // Components. On an active node Add runs the creation step at once. The searches take any class or interface and
    // give null when nothing matches; those over children or parents begin with this node.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...), StepsOf<T>()));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    // Throws when the component is missing.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T* GetInParent() const {
        T* own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParent<T>();
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    // Searches every root. It walks all nodes, so keep the result.
    template <class T>
    static T* FindAnywhere(bool includeInactive = false) {
        for (Node* root : Roots())
            if (T* found = root->IsActive() || includeInactive ? root->GetInChildren<T>(includeInactive) : nullptr)
                return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // The rectangle.
    const Placement& GetPlacement() const { return m_Placement; }
    void Place(const Placement& placement) { m_Placement = placement; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Placement.pivot; }
    void SetPivot(Vec2 pivot) { m_Placement.pivot = pivot; }
    Vec2 AnchoredPosition() const { return m_Placement.offset; }
    void SetAnchoredPosition(Vec2 position) { m_Placement.offset = position; }
    Vec2 SizeDelta() const { return m_Placement.size; }
    void SetSizeDelta(Vec2 size) { m_Placement.size = size; }
    // The real size, whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // From the anchors' corners to the rectangle's bottom left and top right corners.
    Vec2 OffsetMin() const { return m_Placement.offset - m_Placement.size * m_Placement.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_Placement.size; }
    void SetOffsets(Vec2 min, Vec2 max);
    // Around the pivot, in the node's own units.
    Rect LocalRect() const;
    // The upright bounds of the rectangle's world corners.
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

    // The pose. A local position leads from the parent's pivot to this node's.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 worldPosition);
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = Vec2(scale); }
    Vec2 WorldScale() const;
    // Degrees, counter-clockwise, relative to the parent.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }
    Affine LocalTransform() const { return Affine::From(LocalPosition(), m_Rotation, m_Scale); }
    Affine WorldTransform() const;
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const;

private:
    friend class Stage;
    enum Step : unsigned { kFixedStep = 1, kFrameStep = 2, kLateStep = 4 };

    Node(std::string name, Node* parent) : m_Name(std::move(name)), m_Parent(parent) {}

    // A member pointer names the class that declares the function, which tells whether T overrides a step.
    template <class T>
    static constexpr unsigned StepsOf() {
        using Inherited = void (Component::*)();
        return (requires {
                   { &T::FixedUpdate } -> std::same_as<Inherited>;
               } ? 0u : kFixedStep) | (requires {
                   { &T::Update } -> std::same_as<Inherited>;
               } ? 0u : kFrameStep) | (requires {
                   { &T::LateUpdate } -> std::same_as<Inherited>;
               } ? 0u : kLateStep);
    }

    static Node& Make(Node* parent, std::string name);
    Component& Attach(std::unique_ptr<Component> component, unsigned steps);
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    Vec2 AnchorPoint() const;
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Placement m_Placement;
    Vec2 m_Scale{1};
    float m_Rotation = 0;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Held = false;  // Kept inactive until its scene is built, or for its destruction.
    bool m_Building = false;
    bool m_DestroyPending = false;
    bool m_Kept = false;
};

}  // namespace scoop
