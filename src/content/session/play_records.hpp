#pragma once

#include <string>
#include <vector>

#include "content/session/ice_cream_creation_model.hpp"
#include "engine/render/picture.hpp"

// What one play is about. None of it is saved.

namespace scoop {

// A viewer's request.
struct RecommendIceCreamModel {
    IceCreamCreationModel iceCreamModel;
    Picture avatar;
    std::string name;
    bool isFulfilled = false;
};

// A customer's supermarket order.
struct RecommendSupermarketModel {
    std::string item_recommend;
    Picture avatar;
    std::string name;
    bool isFulfilled = false;
    bool have_order = false;
};

struct PKRivalData {
    Picture avatar;
    std::string name;      // A term of NPC_Name.
    std::string skinName;  // Empty when there is no skin but the player's.
};

struct LunchFoodSelectData {
    int m_FoodIndex = 0;
    int m_StartState = 0;
};

struct LunchSelectData {
    std::string drink;
    std::vector<LunchFoodSelectData> m_FoodData;  // In tray order.
};

}  // namespace scoop
