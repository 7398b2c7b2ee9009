#pragma once

#include "engine/core/component.hpp"
#include "engine/core/instances.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// Sizes or arranges nodes. Active layouts run every frame before drawing, inner ones first.
class Layout : public Component, public Instances<Layout> {
public:
    // Lays out a subtree now, active or not.
    static void Rebuild(Node& root);

    virtual void Apply() = 0;
};

// Keeps a child out of its parent's row, column or grid.
class IgnoreLayout : public Component {};

enum class Axis { Horizontal, Vertical };

// The component of a Vec2 that runs along the axis.
constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

// A row from left to right, or a column from top to bottom, of the active children at their own sizes.
class LinearLayout : public Layout {
public:
    explicit LinearLayout(Axis direction = Axis::Horizontal, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;
    Insets padding;
    // Where the children gather, as fractions of the node: (0, 1) is the top left.
    Vec2 align{0.5f};
    // Whether the node takes the length of its contents along the axis.
    bool fitContents = false;
    // When above 0, each child is made this long along the axis, or as long as the node's parent if that is longer:
    // the pages of a scroll view's content then come into view one at a time and each in the middle, on any screen.
    float pageLength = 0;

    void Apply() override;
};

// Rows of equal cells from the top. With no column count, as many fit as the width allows.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;
    Insets padding;
    Vec2 align{0.5f, 1};
    // Whether the node takes the height of its rows.
    bool fitContents = false;

    void Apply() override;
};

// Gives the node the preferred width, height or both of its graphic.
class SizeFitter : public Layout {
public:
    explicit SizeFitter(bool width = true, bool height = false) : fitWidth(width), fitHeight(height) {}

    bool fitWidth;
    bool fitHeight;
    float maxWidth = 0;  // 0 for none.

    void Apply() override;
};

// Keeps the node's proportions while it covers its parent, or fits inside it.
class AspectRatioFitter : public Layout {
public:
    enum class Mode { EnvelopeParent, FitInParent };

    Mode mode = Mode::EnvelopeParent;
    float aspectRatio = 1;

    void Apply() override;
};

}  // namespace scoop
