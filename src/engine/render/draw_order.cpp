/*
 * Walks the node tree once and lists the graphics in the order in which they are drawn. Visit
 * hands each child a copy of the state gathered so far, such as alpha, transform, sorting and
 * innermost mask, so what one branch changes does not reach its siblings. Masks become entries in
 * a list of scopes, each holding the state around it and so the index of the next scope outward. A
 * stable sort at the end puts the spaces and orders in sequence and keeps hierarchy order among
 * equals.
 */
#include "engine/render/draw_order.hpp"

#include <unordered_map>

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/image.hpp"
#include "engine/world/camera.hpp"

namespace scoop {
namespace {

enum class Role { None, Canvas, Group, Curtain, RectMask, Mask, Image, Graphic };

Role FindRole(const Component& component) {
    // Image comes before Graphic because an image is a graphic as well and would otherwise be
    // taken for a plain one.
    if (dynamic_cast<const Image*>(&component)) return Role::Image;
    if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
    if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
    if (dynamic_cast<const Curtain*>(&component)) return Role::Curtain;
    if (dynamic_cast<const RectMask*>(&component)) return Role::RectMask;
    return dynamic_cast<const Mask*>(&component) ? Role::Mask : Role::None;
}

// Every component is asked in every frame, and failing casts are slow, so the answer is kept for each class.
Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) entry->second = FindRole(component);
    return entry->second;
}

// The components of one node that bear on its drawing and its descendants'.
struct Modifiers {
    explicit Modifiers(const Node& node) {
        for (const auto& component : node.Components()) {
            const Role role = RoleOf(*component);
            // Canvas and image are noted even when disabled: a disabled canvas must still hide its
            // subtree, and a disabled image still gives a mask its shape. With several images the
            // first one counts.
            if (role == Role::Canvas) canvas = static_cast<Canvas*>(component.get());
            if (role == Role::Image && !image) image = static_cast<Image*>(component.get());
            if (!component->IsEnabled()) continue;
            if (role == Role::Group) alpha *= Clamp01(static_cast<CanvasGroup&>(*component).alpha);
            if (role == Role::Curtain) curtain = static_cast<Curtain*>(component.get());
            if (role == Role::Mask) mask = static_cast<Mask*>(component.get());
            clipsToRect |= role == Role::RectMask;
        }
    }

    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Mask* mask = nullptr;
    Curtain* curtain = nullptr;
    float alpha = 1;
    bool clipsToRect = false;
};

}  // namespace

DrawOrder::DrawOrder(Purpose purpose) : m_Drawing(purpose == Purpose::Drawing) {
    Inherited world;
    if (const Camera* camera = Camera::Main()) {
        m_HasCamera = true;
        world.toScreen = camera->WorldToScreenTransform();
    }
    for (const Node* root : Node::Roots()) Visit(*root, world);
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.space, item.order); });
}

void DrawOrder::Visit(const Node& node, Inherited state) {
    if (!node.IsActive()) return;
    const Modifiers own(node);
    state.alpha *= own.alpha;
    if ((own.canvas && !own.canvas->IsEnabled()) || (m_Drawing && state.alpha <= 0)) return;

    // Space is World until the first canvas on the way down, so this finds the outermost one. Its
    // world units are screen pixels already, hence its world transform replaces the camera's
    // instead of being added to it.
    const bool isRootCanvas = own.canvas && state.space == Space::World;
    if (m_Drawing) state.toScreen = isRootCanvas ? node.WorldTransform() : state.toScreen * node.LocalTransform();
    if (isRootCanvas || (own.canvas && own.canvas->overrideSorting)) {
        // Leaving the scope frees a canvas that sorts by itself from the masks above it. The sign
        // of its order picks the space: -1 goes behind the world, 0 and up over it.
        state.scope = -1;
        state.order = own.canvas->sortingOrder;
        state.space = state.order < 0 ? Space::BehindWorld : Space::Interface;
    }

    // Behind a curtain only the child that it spares is seen and touched.
    for (const auto& component : node.Components()) {
        if (own.curtain) break;
        const Role role = RoleOf(*component);
        if ((role != Role::Graphic && role != Role::Image) || !component->IsEnabled()) continue;
        // Without a camera world graphics have no place on the screen, but the children are still
        // visited, since there may be a canvas among them.
        if (state.space == Space::World && !m_HasCamera) continue;
        auto* graphic = static_cast<Graphic*>(component.get());
        if (m_Drawing && graphic == own.image && own.mask && !own.mask->showMaskGraphic) continue;
        items.push_back({state, graphic});
        // In the world each graphic sorts by its own order; below a canvas it keeps the canvas's.
        if (state.space == Space::World) items.back().order = graphic->sortingOrder;
    }

    // Scopes are opened after the node's own graphics are listed, so they clip the descendants
    // only. The entry is stored before the index changes and thus points to its outer scope; with
    // both kinds on one node, the image's mask lies within the rectangle.
    const auto openScope = [&](Graphic* shape, bool inverted) {
        scopes.push_back({state, &node, shape, inverted});
        state.scope = static_cast<int>(scopes.size()) - 1;
    };
    if (own.clipsToRect) openScope(nullptr, false);
    if (own.mask && own.image) openScope(own.image, own.mask->inverted);
    const Node* spared = own.curtain ? own.curtain->spared.Get() : nullptr;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (!own.curtain || &node.Child(i) == spared) Visit(node.Child(i), state);
}

std::vector<Graphic*> GraphicsInDrawOrder() {
    const DrawOrder order(DrawOrder::Purpose::Listing);
    std::vector<Graphic*> graphics(order.items.size());
    std::ranges::transform(order.items, graphics.begin(), &DrawOrder::Item::graphic);
    return graphics;
}

}  // namespace scoop
