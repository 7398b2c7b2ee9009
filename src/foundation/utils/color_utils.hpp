#pragma once

#include <string>

#include "engine/core/math.hpp"

// Colours from texts, and the colour of prices, which is white whether or not the player can pay.
namespace scoop::MyUtils {

// Hexadecimal, with or without "#". White for a text that is no colour.
Color ParseColor(const std::string& text);
Color GetPriceColor(bool canAfford);
std::string GetPriceColorCode(bool canAfford);
std::string FormatPriceColor(const std::string& value, bool canAfford);
std::string FormatPriceColor(int value, bool canAfford);

}  // namespace scoop::MyUtils
