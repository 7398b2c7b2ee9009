#pragma once

#include <array>
#include <string_view>

namespace scoop::platform {

// How the settings and `AdInfo` spell the members of `AdFormat`, in their order.
inline constexpr std::array<std::string_view, 5> kAdFormatNames = {"rewarded", "interstitial", "app_open", "banner",
                                                                   "mrec"};

}  // namespace scoop::platform
