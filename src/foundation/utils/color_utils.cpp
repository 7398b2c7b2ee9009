#include "foundation/utils/color_utils.hpp"

namespace scoop::MyUtils {

Color ParseColor(const std::string& text) {
    std::string hex = text.find('#') == text.npos ? "#" + text : text;
    // The short form with alpha, as its long form.
    if (hex.size() == 5 && hex[0] == '#') hex = {'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3], hex[4], hex[4]};
    return Color::Parse(hex).value_or(kWhite);
}

Color GetPriceColor(bool canAfford) { return ParseColor(GetPriceColorCode(canAfford)); }

std::string GetPriceColorCode(bool) { return "FFFFFF"; }

std::string FormatPriceColor(const std::string& value, bool canAfford) {
    return "<color='#" + GetPriceColorCode(canAfford) + "'>" + value + "</color>";
}

std::string FormatPriceColor(int value, bool canAfford) { return FormatPriceColor(std::to_string(value), canAfford); }

}  // namespace scoop::MyUtils
