/*
 * Chooses what the next play is about and stores the generated request, shop order or rival in the
 * manager for others to read. The kinds come from remote configuration, then from the mode table,
 * then from Basic; the unlock levels narrow them, and GetPlayMode picks one from the player's
 * progress. The generators overwrite the stored record and return a reference to it, so a caller
 * that needs the old one must copy it first. Progress is only read here: the play counts and the
 * last kind must be updated elsewhere for the choice to move on.
 */
#include "content/game_data_manager.hpp"

#include <algorithm>
#include <iterator>

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

using Remote = TravinFirebase_RemoteConfig;

constexpr int kRivalNames = 10;
// Also applies when the remote level is 0, since that reader does not treat 0 as a value.
constexpr int kKindUnlockLevel = 3;

// By name or by number.
std::optional<IceCreamType> ParseKind(const std::string& text) {
    // Both " Basic " and the number of a kind are accepted. Text that is not a number gives an
    // empty optional, which equals no kind's value.
    for (const IceCreamType kind : EnumValues<IceCreamType>())
        if (StringUtils::Trim(text) == EnumName(kind) || StringUtils::ParseInt(text) == static_cast<int>(kind))
            return kind;
    return std::nullopt;
}

// Only these have a request generator.
bool IsKind(IceCreamType type) { return std::ranges::count(EnumValues<IceCreamType>(), type) > 0; }

// The order of the result matters: the first kind is open to every player, and GetPlayMode walks
// the kinds in this order.
std::vector<IceCreamType> CandidateKinds() {
    std::vector<IceCreamType> kinds;
    for (const std::string& piece : StringUtils::Split(Remote::GetConfigString("cf_list_play_mode", ""), ',')) {
        const std::optional<IceCreamType> kind = ParseKind(piece);
        // Unknown pieces are dropped, and a repeated kind is kept once, because a second copy
        // would upset the rotation, which finds a kind by its first position.
        if (kind && std::ranges::count(kinds, *kind) == 0) kinds.push_back(*kind);
    }
    // Reached when the remote list is empty or names no known kind. The filter drops table numbers
    // that match no enumerator.
    if (kinds.empty()) std::ranges::copy_if(GameDataManager::GetListIceCreamMode(), std::back_inserter(kinds), IsKind);
    if (kinds.empty()) kinds.push_back(IceCreamType::Basic);
    return kinds;
}

}  // namespace

GameDataManager& GameDataManager::getInstance() { return FindOrCreate("GameDataManager"); }

bool GameDataManager::CheckIfUnlockIceCreamMode(IceCreamType type, const DBGameData& gameData) {
    if (!IsKind(type)) return false;
    // For Basic the key is "level_unlock_basic_ice_cream". With the default of 3, level 2 is
    // locked and level 3 is open.
    return gameData.level >= Remote::GetConfigInt("level_unlock_" + StringUtils::ToLower(EnumName(type)) + "_ice_cream",
                                                  kKindUnlockLevel);
}

std::vector<IceCreamType> GameDataManager::GetPlayModeList() {
    std::vector<IceCreamType> available;
    // The first candidate skips the level check, which keeps the list from ever being empty, even
    // for a new player.
    for (const IceCreamType kind : CandidateKinds())
        if (available.empty() || CheckIfUnlockIceCreamMode(kind, DBHelper::GameData())) available.push_back(kind);
    return available;
}

IceCreamType GameDataManager::GetPlayMode() {
    const DBUserProperty& progress = DBHelper::Progress();
    const std::vector<IceCreamType> available = GetPlayModeList();
    // Starts at 1 because the first kind is open without any unlocking. Of several unplayed kinds,
    // the earliest in the list wins.
    for (std::size_t i = 1; i < available.size(); ++i)
        if (progress.play_ice_cream_mode_count.Get(EnumName(available[i])) <= 0) return available[i];
    if (available.size() < 2) return available.front();
    if (progress.last_mode_play.empty()) return Random::Pick(available);

    // A name that is no kind counts as Basic; a number that is no kind stands nowhere, so the first kind follows.
    const std::string& last = progress.last_mode_play;
    const std::optional<IceCreamType> lastKind = ParseKind(last);
    const int lastValue = lastKind ? static_cast<int>(*lastKind) : StringUtils::ParseInt(last).value_or(0);
    auto next = std::ranges::find(available, lastValue, [](IceCreamType kind) { return static_cast<int>(kind); });
    // Takes the kind after the last one and wraps round: with A, B and C, B leads to C and C to A.
    // The first test must stay first, as it prevents stepping past the end; the second one
    // advances the iterator that is then read.
    return next == available.end() || ++next == available.end() ? available.front() : *next;
}

std::string GameDataManager::GetCurrentLevelGameplay() {
    const auto gameData = DBHelper::GetGameData();
    // The text is the number of games started, not the player's level, and "0" without a record.
    return std::to_string(gameData ? gameData->data.game_start_count : 0);
}

RecommendIceCreamModel GameDataManager::GenerateRandomRecommendData(IceCreamType type) const {
    return {GameResourceManager::getInstance().GetRandomRecommendations(type)};
}

// Sets the kind and its request together so that they always match. The avatar is added afterwards
// because the generated data has none.
RecommendIceCreamModel& GameDataManager::RequestKind(IceCreamType kind) {
    m_MakeIceCreamMode = kind;
    m_RecommendedIceCreamData = GenerateRandomRecommendData(kind);
    m_RecommendedIceCreamData.avatar = GameResourceManager::getInstance().GetRandomAvatar();
    return m_RecommendedIceCreamData;
}

RecommendIceCreamModel& GameDataManager::GenerateRecommendData() { return RequestKind(GetPlayMode()); }

RecommendIceCreamModel& GameDataManager::GenerateCollaborationRecommendData() {
    const std::vector<IceCreamType> kinds = GetPlayModeList();
    // Any available kind may come up; play counts and the last kind are ignored, unlike in
    // GetPlayMode.
    return RequestKind(Random::Pick(kinds));
}

RecommendSupermarketModel& GameDataManager::GenerateRecommendSMData() {
    // Cleared before the switch is read, so that an earlier order does not survive when
    // recommendations are off.
    m_RecommendSMData = {};
    if (Remote::GetConfigInt("have_supermarket_recommend_order", 0) <= 0) return m_RecommendSMData;

    const GameResourceManager& content = GameResourceManager::getInstance();
    std::vector<std::string> affordable;
    // A price equal to the player's gold still counts: with 100 gold an item at 100 qualifies and
    // one at 101 does not.
    for (const SMItemSO& item : content.SMDatabase())
        if (!item.recommend_exclude && DBHelper::GameData().gold >= item.ListPrice())
            affordable.push_back(item.name_code);
    m_RecommendSMData.have_order = !affordable.empty();
    if (m_RecommendSMData.have_order) m_RecommendSMData.item_recommend = Random::Pick(affordable);
    m_RecommendSMData.avatar = content.GetRandomAvatar();
    return m_RecommendSMData;
}

PKRivalData& GameDataManager::GenerateRivalData() {
    const GameResourceManager& content = GameResourceManager::getInstance();
    // Replaces the whole record, so if no skin is found below, the previous rival's skin is not
    // carried over.
    m_PKRivalData = {content.GetRandomAvatar(), "rival_name_" + std::to_string(Random::Range(1, kRivalNames + 1))};
    if (const SkinSO* skin = content.GetRandomSkinExcludePlayerSkin()) m_PKRivalData.skinName = skin->skinName;
    return m_PKRivalData;
}

}  // namespace scoop
