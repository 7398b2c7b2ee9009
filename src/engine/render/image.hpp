#pragma once

#include "engine/render/graphic.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// The side from which a filled image grows. The radial ones begin at the top.
enum class FillFrom { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A picture in its node's rectangle: nine-sliced if it has borders, repeated if it is a tile. With no picture it is a
// plain rectangle if it was made from a colour, and otherwise shows nothing.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Picture shown) : picture(std::move(shown)) {}
    explicit Image(Color plain) : m_Plain(true) { color = plain; }

    Picture picture;
    // Fits the picture inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    FillFrom fillFrom = FillFrom::None;
    float fillAmount = 1;
    // A nine-slice that fills from the left keeps its right border at the end of the fill.
    bool cappedFill = false;
    // Scales nine-slice borders and tiles.
    float patternScale = 1;
    // Scrolls a tile, in lengths of the picture.
    Vec2 textureOffset{0};

    // Gives the node the picture's own size.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    Vec2 PreferredSize(float width) const override { return picture ? picture.Size() : Vec2(0); }

private:
    bool m_Plain = false;
};

}  // namespace scoop
