#include "foundation/utils/color_utils.hpp"

namespace scoop::MyUtils {

Color ParseColor(const std::string& text) {
    return Color::Parse(text.find('#') == text.npos ? "#" + text : text).value_or(kWhite);
}

Color GetPriceColor(bool canAfford) { return ParseColor(GetPriceColorCode(canAfford)); }

std::string GetPriceColorCode(bool) { return "FFFFFF"; }

std::string FormatPriceColor(const std::string& value, bool canAfford) {
    return "<color='#" + GetPriceColorCode(canAfford) + "'>" + value + "</color>";
}

std::string FormatPriceColor(int value, bool canAfford) { return FormatPriceColor(std::to_string(value), canAfford); }

}  // namespace scoop::MyUtils
