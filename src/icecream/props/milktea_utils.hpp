#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "icecream/props/milk_tea_model.hpp"

namespace scoop {

// The tints of counter props, and what the cup's rig calls a drink's contents. A name is empty for None.
struct MilkteaUtils {
    static constexpr Color ENABLE_COLOR = kWhite;
    static constexpr Color DISABLE_COLOR = Color::Hex(0xc8c8c8);
    static constexpr float tween_color_duration = 0.25f;

    static bool MilkTea_IsJelly(MilkTea_Topping topping);
    static std::string GetMilktea_BottleSkin(MilkTea_TeaWater tea);
    static std::string GetMilktea_ToppingSkin(MilkTea_Topping topping);
    static std::string GetMilktea_ToppingAnim(MilkTea_Topping topping);
};

}  // namespace scoop
