// Granting decorations. The save lists the indexes of those owned, by kind.

#include "content/config/game_config_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/log.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {
namespace {

// Grants decorations by adding an item's index to the save's list for its kind, and pays gold for
// surplus copies. Name codes are resolved to items through GameResourceManager, since the save
// holds indexes only. UnlockDecorations walks a set of rewards and passes each to
// UnlockDecoration, which grants, converts duplicates and tracks. The methods named after a single
// kind go straight to UnlockDecorationByNamecode, so they pay no gold and send no event.
const DecoItemSO* FindItem(DecoItemType type, const std::string& nameCode) {
    return GameResourceManager::getInstance().FindDecoItem(type, nameCode);
}

// Used when granting, where an unknown name code is worth an error in the log. Ownership queries
// call FindItem instead and stay quiet.
const DecoItemSO* FindItemToGrant(DecoItemType type, const std::string& nameCode) {
    const DecoItemSO* item = FindItem(type, nameCode);
    if (!item) Log::Error("No {} has the name code \"{}\"", EnumName(type), nameCode);
    return item;
}

}  // namespace

bool DBHelper::IsUnlockDecoration(const DBGameData& gameData, DecoItemType type, const std::string& nameCode) {
    const DecoItemSO* item = FindItem(type, nameCode);
    // An item that cannot be found counts as not owned.
    return item && std::ranges::count(gameData.data.item_unlocked.Get(EnumName(type)), item->index) > 0;
}

void DBHelper::UnlockDecorationByNamecode(DBGameData& gameData, DecoItemType type, const std::string& nameCode) {
    const DecoItemSO* item = FindItemToGrant(type, nameCode);
    // The ownership check stops a repeated grant from adding the same index twice.
    if (item && !IsUnlockDecoration(gameData, type, nameCode))
        gameData.data.item_unlocked[EnumName(type)].push_back(item->index);
}

// True means the item was newly unlocked. False covers an owned item, an unknown name code and a
// count of zero or less, though an owned item still earns gold.
bool DBHelper::UnlockDecoration(DBGameData& gameData, DecoItemType type, const std::string& nameCode, int count,
                                const std::string& location) {
    if (count <= 0 || !FindItemToGrant(type, nameCode)) return false;
    // Has to be read before the unlock below; afterwards the item would always look owned and the
    // first copy would be paid out as a duplicate.
    const bool isNew = !IsUnlockDecoration(gameData, type, nameCode);
    UnlockDecorationByNamecode(gameData, type, nameCode);
    // A new item uses up one copy: a count of 3 converts 2 if it is new, or all 3 if it is owned.
    // A single new copy leaves 0, and no gold change is made or reported.
    if (const int duplicates = isNew ? count - 1 : count; duplicates > 0)
        IncreaseGold(gameData, ConvertDecorationToGold(nameCode, duplicates), location);

    EventData details = {{"type", StringUtils::ToLower(EnumName(type))}, {"namecode", nameCode}, {"count", "1"}};
    // Also reached for items already owned, so this event alone does not show that something new
    // was unlocked.
    GameTracking::TrackAssetIncrease(&gameData, "decoration", location, details);
    return isNew;
}

// The result lists only new items, ready to be shown; duplicates appear solely as gold in the
// save.
std::vector<DecoRewardShowItem> DBHelper::UnlockDecorations(DBGameData& gameData, DecoItemType type,
                                                            const TextMap<int>& decorations,
                                                            const std::string& location) {
    std::vector<DecoRewardShowItem> unlocked;
    for (const auto& [nameCode, count] : decorations) {
        if (!UnlockDecoration(gameData, type, nameCode, count, location)) continue;
        // The pointer cannot be null here, because UnlockDecoration returns true only after the
        // same lookup has succeeded.
        const DecoItemSO& item = *FindItem(type, nameCode);
        unlocked.push_back({type, item.index, item.is_limited});
    }
    return unlocked;
}

void DBHelper::UnlockSkin(DBGameData& gameData, const std::string& nameCode) {
    UnlockDecorationByNamecode(gameData, DecoItemType::Skin, nameCode);
}

void DBHelper::UnlockPet(DBGameData& gameData, const std::string& nameCode) {
    UnlockDecorationByNamecode(gameData, DecoItemType::Pet, nameCode);
}

void DBHelper::UnlockWall(DBGameData& gameData, const std::string& nameCode) {
    UnlockDecorationByNamecode(gameData, DecoItemType::Wall, nameCode);
}

void DBHelper::UnlockTable(DBGameData& gameData, const std::string& nameCode) {
    UnlockDecorationByNamecode(gameData, DecoItemType::Table, nameCode);
}

void DBHelper::UnlockFood(DBGameData& gameData, const std::string& nameCode) {
    UnlockDecorationByNamecode(gameData, DecoItemType::Food, nameCode);
}

std::int64_t DBHelper::ConvertDecorationToGold(const std::string&, int count) {
    // The name code plays no part, so each decoration is worth the same. Widening count first
    // keeps the multiplication out of int.
    return std::int64_t{count} * GameConfigManager::CF_CONVERT_DECORATION_TO_GOLD;
}

}  // namespace scoop
