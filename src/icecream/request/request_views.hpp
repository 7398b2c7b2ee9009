#pragma once

#include "icecream/request/recommend_ice_cream_complete.hpp"
#include "icecream/request/recommend_ice_cream_object.hpp"
#include "icecream/request/recommend_supermarket_object.hpp"
#include "shell/kit/style.hpp"

namespace scoop {

// The two panels are 280 x 340, begin hidden and take no input. To size one, scale its parent.
RecommendIceCreamComplete& BuildRequestPanel(kit::NodeArg parent, const std::string& name, const Placement& placement);
RecommendSupermarketObject& BuildSupermarketRequestPanel(kit::NodeArg parent, const std::string& name,
                                                         const Placement& placement);
// 256 x 136.
RecommendIceCreamObject& BuildRequestCard(kit::NodeArg parent, const std::string& name, const Placement& placement);

}  // namespace scoop
