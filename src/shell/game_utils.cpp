/*
 * Finds assets, decides on advertisements and testers, and turns rarity and level into colours,
 * texts and numbers. The loaders share one path: they ask the bundles by name first and fall back
 * to the resources by path when that gives nothing. The rarity colours all go through one table,
 * so a change of its ranges reaches each of them. Nothing here keeps state of its own;
 * configuration and player data are read afresh at each call.
 */
#include "shell/game_utils.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/color_utils.hpp"
#include "foundation/utils/formula_utils.hpp"
#include "services/ads/travin_ads_manager.hpp"
#include "services/bundles/asset_bundle_manager.hpp"

namespace scoop {
namespace {

// One band of rarities, from just above the previous row's lastRarity up to and including its own.
// The colours are hexadecimal RGB without a leading sign.
struct Quality {
    unsigned lastRarity;
    const char* color;
    const char* heroColor;
    const char* hex;
};

// Picks the first row whose lastRarity is not below the rarity, so the rows must stay in ascending
// order. Rarity 3 passes the rows 0, 1 and 2 and lands on 5: FF00DC for items, CD9AF4 for heroes.
// A negative rarity becomes a huge unsigned number and gets the last row, whose limit is the
// largest unsigned value, so the search cannot run off the end.
const Quality& QualityOf(int itemRarity) {
    static constexpr Quality kQualities[] = {{0, "FFFFFF", "FFFFFF", "FFFFFF"},  {1, "42FF00", "42FF00", "42FF00"},
                                             {2, "00CFFD", "00CFFD", "00CFFD"},  {5, "FF00DC", "CD9AF4", "FF00DC"},
                                             {9, "FFF853", "FFF853", "FFF853"},  {10, "FF0003", "FF0003", "FF0003"},
                                             {11, "FF0003", "FF0003", "0a142d"}, {14, "FF0003", "FF0003", "556a75"},
                                             {15, "FEE4FE", "FEE4FE", "556a75"}, {~0u, "556a75", "556a75", "556a75"}};
    return *std::ranges::lower_bound(kQualities, static_cast<unsigned>(itemRarity), {}, &Quality::lastRarity);
}

}  // namespace

Picture GameUtils::LoadImage(const std::string& fileName, const std::string& path) {
    const Picture bundled =
        ApplicationConfig::USE_ASSET_BUNDLE ? AssetBundleManager::getInstance().LoadImageAsset(fileName) : Picture();
    return bundled ? bundled : Picture::Find(path);
}

Template GameUtils::LoadPrefabUI(const std::string& assetName, const std::string& path) {
    const Template bundled =
        ApplicationConfig::USE_ASSET_BUNDLE ? AssetBundleManager::getInstance().LoadUIAsset(assetName) : Template();
    return bundled ? bundled : Template::Find(path);
}

AudioClip GameUtils::LoadAudio(const std::string& fileName, const std::string& path) {
    const AudioClip bundled = AssetBundleManager::getInstance().LoadAudioAsset(fileName);
    return bundled ? bundled : AudioClip::Find(path);
}

// The path is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone. Only the resources are searched, not the bundles.
Task<Picture> GameUtils::LoadImageAsync(std::string path) {
    co_await NextFrame();
    co_return Picture::Find(path);
}

bool GameUtils::CheckShowInterstitial_ByStep(ShowAdsInter_Step step, int defaultValue, ResultCallback onDoneAct) {
    const bool show = TravinAdUtils::ShouldShowInter_ByStep(EnumName(step), defaultValue > 0 ? 1 : 0);
    // Holds copies, since an advertisement may call it after this function has returned. An empty
    // onDoneAct is allowed.
    const auto answer = [show, onDoneAct] {
        if (onDoneAct) onDoneAct(show);
    };
    if (show)
        TravinAdsManager::ShowAd_Interstitial("GameStep", EnumName(step), answer,
                                              EnumName(GameDataManager::getInstance().m_GameMode));
    else
        answer();
    return show;
}

bool GameUtils::IsTester() {
    if (ApplicationConfig::CHEAT_MODE || ApplicationConfig::TEST_MODE) return true;
    // The stored flag is enough by itself; the list of names is consulted only when it is not set.
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data.is_tester > 0) return true;
    const auto player = DBHelper::GetPlayer();
    // A blank name stops here, so a blank entry in the list cannot make a tester of a player
    // without a name.
    if (!player || player->username.empty()) return false;
    const std::vector<std::string>& testers = GameConfigManager::getInstance().listTester;
    return std::find(testers.begin(), testers.end(), player->username) != testers.end();
}

Color GameUtils::GetColorOfQuality(int itemRarity) { return MyUtils::ParseColor(QualityOf(itemRarity).color); }

Color GameUtils::GetColorOfHeroRarity(int itemRarity) { return MyUtils::ParseColor(QualityOf(itemRarity).heroColor); }

std::string GameUtils::GetHexColorQuality(int itemRarity) { return QualityOf(itemRarity).hex; }

std::string GameUtils::GetShortTextQuality(int itemRarity) {
    static constexpr const char* kTexts[] = {"Com",   "Unc",    "Rare",   "Epic",   "Epic1", "Epic2",
                                             "Legen", "Legen1", "Legen2", "Legen3", "Myth"};
    // The cast turns negative rarities into large numbers, so one comparison covers both ends: 0
    // to 10 have a text, while -1 and 11 give an empty one.
    return static_cast<unsigned>(itemRarity) < std::size(kTexts) ? kTexts[itemRarity] : "";
}

// The configured formula gets base, level and evolve in that order. If it throws, the error is
// logged and a built-in formula answers instead: base 10, level 11 and evolve 2 give 10 * 1.07 *
// 10 * 1.09 = 116.63.
float GameUtils::CalcStat(float base_stat, int level, int evolve) {
    try {
        return static_cast<float>(
            MyUtils::GetStatsFunc()({base_stat, static_cast<double>(level), static_cast<double>(evolve)}));
    } catch (const std::exception& error) {
        SimpleLog::LogError(error.what());
        return (level - 1) * 1.07f * base_stat * ((evolve - 1) * 0.09f + 1);
    }
}

// expandDistance is the width of a tile and must not be zero. With a width of 5, 12.5 becomes tile
// 3 and -12.5 becomes tile -3.
Vec2 GameUtils::PosToTile(float pos_x, float pos_y, float expandDistance) {
    return {std::round(pos_x / expandDistance), std::round(pos_y / expandDistance)};
}

}  // namespace scoop
