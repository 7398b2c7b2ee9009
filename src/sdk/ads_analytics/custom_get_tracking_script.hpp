#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "sdk/ads_analytics/events/log_parameter.hpp"

namespace scoop::sdk {

// Lets a game rewrite the parameters of its ad events; the analytics service may be given one.
class CustomGetTrackingScript : public Component {
public:
    virtual std::vector<LogParameter> GetAdmobLog(int step, std::vector<LogParameter> input, AdTypeLog adType) {
        return input;
    }
};

}  // namespace scoop::sdk
