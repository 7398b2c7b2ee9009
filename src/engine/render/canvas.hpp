#pragma once

#include "engine/core/component.hpp"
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

}  // namespace scoop
