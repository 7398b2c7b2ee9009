#pragma once

#include <string>

#include "engine/core/named_enum.hpp"

namespace scoop::sdk {

NAMED_ENUM(UserCampaignSegment, Organic, IAA, IAP, Hybrid);
NAMED_ENUM(UserPaySegment, None, Minows, SpecialMinows, Dolphin, DolphinNoads, MidDolphin, DolphinRetarget, Whale,
           WhaleRetarget1, WhaleRetarget2);

// Which campaign brought the player, and how much they pay. A stored or remote text that names no segment, or a mapping
// of the wrong shape, is logged and changes nothing.
struct UserSegment {
    static inline UserCampaignSegment userCampaignSegment = UserCampaignSegment::Organic;
    static inline UserPaySegment userPaySegment = UserPaySegment::None;

    static void InitOnStart();
    // Classifies the campaign by the first keyword that its name contains. The mapping, from segment to keywords, is
    // the remote campaign_segment or else the content file of that name.
    static void SetUserSegment(const std::string& campaign_type, const std::string& campaignFull);
    // Stores it for the next start only.
    static void SetUserCampaignSegment(UserCampaignSegment segment);
    static void SetUserPaySegment(UserPaySegment segment) { userPaySegment = segment; }
};

}  // namespace scoop::sdk
