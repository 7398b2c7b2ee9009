/*
 * Sets a slider to current / max and writes the text; with whole numbers, 3 of 10 fills 0.3 and
 * reads "3/10" plus the suffix.
 */
#include "shell/widgets/fill_bar.hpp"

#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/slider.hpp"

namespace scoop {

void FillBar::SetValue(int current, int max) {
    SetValue(current, max, std::to_string(current) + "/" + std::to_string(max) + suffix);
}

void FillBar::SetValue(float current, float max, const std::string& text) {
    slider->SetValue(max <= 0 ? 1 : current / max);
    displayText->SetText(text);
}

void FillBar::setFillColor(Color color) { imgBar->color = color; }

}  // namespace scoop
