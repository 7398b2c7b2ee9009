#pragma once

namespace scoop {

enum class MarketSight { Crane, GiftBox, Premium };

// Opens the doors of the supermarket that has just been entered, and then walks to that place. Nothing without one.
void GuideToShelf(MarketSight sight);

}  // namespace scoop
