#pragma once

#include <string>

#include "services/analytics/tracking_steps.hpp"

// What a lunch reports. The seconds are those that the step took.
namespace scoop::LunchTracking {

void TrackFunnel(Tracking_LunchStep step, float seconds, const std::string& material = {});
// The same, and a step of a new player's first journey too.
void TrackStep(Tracking_LunchStep step, float seconds, const std::string& material = {});

}  // namespace scoop::LunchTracking
