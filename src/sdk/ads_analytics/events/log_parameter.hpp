#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/analytics.hpp"
#include "sdk/ads_analytics/events/event_names.hpp"

namespace scoop::sdk {

NAMED_ENUM(ParamType, BooleanType, StringType, IntType, FloatType);

// A named, typed parameter of an analytics event. The outside service has no flags, so they travel as texts.
struct BaseLogParameter {
    // In the order of ParamType.
    using Value = std::variant<bool, std::string, int, float>;

    BaseLogParameter(std::string key, Value content) : stringKey(std::move(key)), value(std::move(content)) {}
    BaseLogParameter(ParameterEnum key, Value content) : BaseLogParameter(EnumName(key), std::move(content)) {}

    ParamType Type() const { return static_cast<ParamType>(value.index()); }

    std::string stringKey;
    Value value;
};

// The parameter of the kernel's shortcuts and the analytics service.
struct LogParameter : BaseLogParameter {
    using BaseLogParameter::BaseLogParameter;

    // A flag gives "True" or "False".
    std::string GetValueAsString() const;
};

namespace Kelvo {

// The parameter of the event records.
struct LogParameter : BaseLogParameter {
    using BaseLogParameter::BaseLogParameter;

    // A flag gives "true" or "false".
    std::string GetValueAsString() const;
    // "key:Int:3", "key:3" and "IntType:3".
    std::string GetDisplay() const;
    std::string GetDisplayMinify() const;
    std::string GetLog() const;
};

using LogParameters = std::vector<LogParameter>;

}  // namespace Kelvo

// What the outside services take.
platform::AnalyticsParameters ToAnalytics(const std::vector<LogParameter>& parameters);
platform::AnalyticsParameters ToAnalytics(const Kelvo::LogParameters& parameters);
// Of two parameters with one key, the first counts.
platform::AttributionValues ToAttribution(const std::vector<LogParameter>& parameters);
platform::AttributionValues ToAttribution(const Kelvo::LogParameters& parameters);

}  // namespace scoop::sdk
