#include "sdk/ads_analytics/events/log_parameter.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {
namespace {

std::string TextOf(const BaseLogParameter::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return FlagText(*flag);
    return std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
}

template <class Parameter>
platform::AnalyticsParameters AnalyticsForm(const std::vector<Parameter>& parameters) {
    platform::AnalyticsParameters result;
    for (const Parameter& parameter : parameters) {
        if (const int* whole = std::get_if<int>(&parameter.value))
            result.push_back({parameter.stringKey, std::int64_t{*whole}});
        else if (const float* number = std::get_if<float>(&parameter.value))
            result.push_back({parameter.stringKey, double{*number}});
        else
            result.push_back({parameter.stringKey, parameter.GetValueAsString()});
    }
    return result;
}

template <class Parameter>
platform::AttributionValues AttributionForm(const std::vector<Parameter>& parameters) {
    platform::AttributionValues values;
    for (const Parameter& parameter : parameters)
        if (std::ranges::none_of(values, [&](const auto& pair) { return pair.first == parameter.stringKey; }))
            values.emplace_back(parameter.stringKey, parameter.GetValueAsString());
    return values;
}

}  // namespace

std::string LogParameter::GetValueAsString() const { return TextOf(value); }

std::string Kelvo::LogParameter::GetValueAsString() const {
    return Type() == ParamType::BooleanType ? ToLower(TextOf(value)) : TextOf(value);
}

std::string Kelvo::LogParameter::GetDisplay() const {
    const std::string type = EnumName(Type());
    return fmt::format("{}:{}:{}", stringKey, type.substr(0, type.rfind("Type")), TextOf(value));
}

std::string Kelvo::LogParameter::GetDisplayMinify() const { return stringKey + ":" + TextOf(value); }

std::string Kelvo::LogParameter::GetLog() const { return EnumName(Type()) + ":" + TextOf(value); }

platform::AnalyticsParameters ToAnalytics(const std::vector<LogParameter>& parameters) {
    return AnalyticsForm(parameters);
}

platform::AnalyticsParameters ToAnalytics(const Kelvo::LogParameters& parameters) { return AnalyticsForm(parameters); }

platform::AttributionValues ToAttribution(const std::vector<LogParameter>& parameters) {
    return AttributionForm(parameters);
}

platform::AttributionValues ToAttribution(const Kelvo::LogParameters& parameters) {
    return AttributionForm(parameters);
}

}  // namespace scoop::sdk
