#pragma once

#include "services/analytics/tracking_steps.hpp"

// What a visit to the supermarket reports.
namespace scoop::SupermarketTracking {

// One of the six steps of a live stream, with the seconds that the step before it took.
void TrackStreamStep(int step, float seconds);
void TrackFunnel(Tracking_SupermarketStep step);
// The current cart, as it goes to the counter or as it is paid.
void TrackCart(int total, bool paid);

}  // namespace scoop::SupermarketTracking
