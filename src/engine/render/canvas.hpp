#pragma once

#include "engine/core/component.hpp"
#include "engine/core/instances.hpp"
#include "engine/core/screen.hpp"

namespace scoop {

// Makes its subtree interface. A canvas with none above it is a root: from the moment it is added, active or not, it
// sizes and scales its node to the screen, so that world positions below it are screen pixels. Canvases are drawn by
// sorting order, then in hierarchy order, over the world; those with a negative order are drawn behind the world.
// A disabled canvas hides its subtree.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
    // A nested canvas without it is drawn in its place in the hierarchy, and inside the masks above it.
    bool overrideSorting = true;

    // The root's scale follows the screen's width (0), its height (1) or a blend. Until this is called the design
    // screen just fits.
    void SetScaling(Vec2 referenceSize, float matchWidthOrHeight);
    float MatchWidthOrHeight() const;
    bool IsRoot() const;
    // Screen pixels for each design unit.
    float ScaleFactor() const;
    // The order in which its graphics are really drawn.
    int EffectiveOrder() const;

    // Fits a root to the screen again.
    void OnAttached() override;
    void OnEnable() override;
    void OnScreenResize() override;
    void LateUpdate() override;

private:
    void Fit();

    Vec2 m_ReferenceSize = kDesignSize;
    std::optional<float> m_Match;
    bool m_FittedAsRoot = false;
};

// Fades a subtree and switches its input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When false the controls below ignore the pointer, though they still block it.
    bool interactable = true;
    // When false the pointer passes through the whole subtree.
    bool blocksRaycasts = true;
};

// While enabled, takes its node's subtree out of sight and away from the pointer, all but the child that it spares.
// Nothing else changes: routines, tweens and the subtree's own groups go on, and the subtree shows as it is again once
// this is disabled or removed. So a popup that another stands over can leave its dim in place and hide the rest.
class Curtain : public Component {
public:
    Ref<Node> spared;
};

// Marks a modal layer that is shown by other means than the game's popups, such as a dialog of an outside service or
// of the SDK: while it is running, its node stands over the whole screen on `dim`, a child that dims what is beneath
// and takes the pointer from it. Whatever stands popups over one another finds such layers here, and a curtain over one
// spares its dim.
class Modal : public Component, public Instances<Modal> {
public:
    Ref<Node> dim;
};

}  // namespace scoop
