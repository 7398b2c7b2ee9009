#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Image;
class Slider;
class Text;

// A bar with a label of its value. A maximum of 0 or less shows it full.
class FillBar : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> displayText;
    std::string suffix;
    Ref<Image> imgBg, imgBar;

    void SetValue(int current, int max);
    void SetValue(float current, float max, const std::string& text);
    void setFillColor(Color color);
};

}  // namespace scoop
