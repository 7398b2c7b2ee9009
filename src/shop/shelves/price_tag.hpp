#pragma once

#include <optional>
#include <string>

#include "engine/core/object.hpp"

namespace scoop {

class Button;
class Image;
class ImageAnim;
class Text;

// The face of a buy button: its colour, the price and the picture of its unit.
struct PriceTag {
    // Takes over a button with an icon and a label.
    static PriceTag Of(Button& button);

    Ref<Image> priceHolder;
    Ref<Text> txtPrice;
    Ref<ImageAnim> priceUnit;

    // Draws a price that is free, an advertisement, gold or ruby, of which the whole part is charged. Another unit
    // leaves the tag as it is.
    void Show(const std::string& unit, float price) const;
    // With the number of advertisements that are left, if they are counted.
    void ShowAd(std::optional<int> remaining = {}) const;
};

}  // namespace scoop
