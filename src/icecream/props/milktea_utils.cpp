#include "icecream/props/milktea_utils.hpp"

namespace scoop {

bool MilkteaUtils::MilkTea_IsJelly(MilkTea_Topping topping) {
    return topping >= MilkTea_Topping::Jelly_Strawberry && topping <= MilkTea_Topping::Jelly_Coconut;
}

std::string MilkteaUtils::GetMilktea_BottleSkin(MilkTea_TeaWater tea) {
    switch (tea) {
        case MilkTea_TeaWater::Green: return "tea/green";
        case MilkTea_TeaWater::Orange: return "tea/orange";
        default: return {};
    }
}

std::string MilkteaUtils::GetMilktea_ToppingSkin(MilkTea_Topping topping) {
    switch (topping) {
        case MilkTea_Topping::Boba_White: return "topping_1/topping_1_1";
        case MilkTea_Topping::Boba_Brown: return "topping_1/topping_1_2";
        case MilkTea_Topping::Boba_Black: return "topping_1/topping_1_3";
        case MilkTea_Topping::Jelly_Coconut: return "topping_2/topping_2_1";
        case MilkTea_Topping::Jelly_Cheese: return "topping_2/topping_2_2";
        case MilkTea_Topping::Jelly_Strawberry: return "topping_2/topping_2_3";
        default: return {};
    }
}

std::string MilkteaUtils::GetMilktea_ToppingAnim(MilkTea_Topping topping) {
    const std::string skin = GetMilktea_ToppingSkin(topping);
    return skin.substr(0, skin.find('/'));
}

}  // namespace scoop
