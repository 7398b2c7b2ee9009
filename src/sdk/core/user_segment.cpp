/*
 * Keeps the player's campaign and pay segments in static fields and the campaign segment also in a
 * preference. InitOnStart fills both fields from remote and stored text; SetUserSegment later
 * derives the campaign segment from a campaign name, updates the field and stores it for the next
 * start.
 */
#include "sdk/core/user_segment.hpp"

#include "engine/core/log.hpp"
#include "engine/core/record_json.hpp"
#include "sdk/core/player_pref.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {
namespace {

const PlayerPrefString kCampaignType("KELVO_CAMPAIGN_TYPE");
const PlayerPrefString kStoredSegment("KELVO_USER_SEGMENT");

template <class Segment>
void ReadSegment(const std::string& name, Segment& segment) {
    // Empty text means that nothing was set, so it passes without a warning and the segment keeps
    // its value.
    if (const auto member = ParseEnum<Segment>(name))
        segment = *member;
    else if (!name.empty())
        Log::Warning("\"{}\" is no {}", name, EnumTableOf(segment).name);
}

// The entries are tried in the order of the text.
std::optional<UserCampaignSegment> Classify(const std::string& campaign, const std::string& mappingText) {
    constexpr std::string_view kSource = "campaign_segment";
    const Json mapping = ParseJson(mappingText, kSource);
    ReadJsonAs<std::map<UserCampaignSegment, std::vector<std::string>>>(mapping, kSource);  // Checks its shape.
    // Walks the JSON rather than the map read above, which would sort by segment. The first match
    // wins, so entry order matters. Only the keyword is lowered here; the campaign must arrive in
    // lower case: "Summer_IAA_01" comes as "summer_iaa_01", where the keyword "IAA" is found.
    for (const auto& entry : mapping.items())
        for (const Json& keyword : entry.value())
            if (keyword.is_string() && campaign.find(ToLower(keyword)) != std::string::npos)
                return ParseEnum<UserCampaignSegment>(entry.key());
    return std::nullopt;
}

}  // namespace

void UserSegment::InitOnStart() {
    ReadSegment(RemoteConfigHelper::GetValueString(RemoteConfigKey::payer_segment), userPaySegment);
    ReadSegment(kStoredSegment.Value(), userCampaignSegment);
}

void UserSegment::SetUserSegment(const std::string& campaign_type, const std::string& campaignFull) {
    // Stored before any classification, so the type is kept even when no mapping exists or no
    // keyword matches.
    kCampaignType.SetValue(campaign_type);
    std::string mapping = RemoteConfigHelper::GetValueString(RemoteConfigKey::campaign_segment);
    if (mapping.empty()) mapping = Resources::ReadText("content/campaign_segment.json").value_or("");
    if (mapping.empty()) return;
    try {
        // Sets the field as well, since SetUserCampaignSegment only writes the preference. Without
        // a match both stay as they were.
        if (const auto segment = Classify(ToLower(campaignFull), mapping))
            SetUserCampaignSegment(userCampaignSegment = *segment);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
}

// Stores the name, not the number, which is the form ReadSegment parses at the next start.
void UserSegment::SetUserCampaignSegment(UserCampaignSegment segment) { kStoredSegment.SetValue(EnumName(segment)); }

}  // namespace scoop::sdk
