#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/core/task.hpp"
#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"
#include "services/ads/show_ads_inter_step.hpp"

namespace scoop {

struct DBShopItem;

// Small services that screens share: loading pictures and templates, the advertisement between making steps, and who
// is a tester. What cannot be loaded comes back empty, without an error.
class GameUtils {
public:
    using ResultCallback = std::function<void(bool)>;

    // From the downloaded bundles by name when those are on, else from the resources by path.
    static Picture LoadImage(const std::string& fileName, const std::string& path);
    static Template LoadPrefabUI(const std::string& assetName, const std::string& path);
    static AudioClip LoadAudio(const std::string& fileName, const std::string& path);
    // Done in the next frame.
    static Task<Picture> LoadImageAsync(std::string path);

    // Whether a name from configuration stays inside the folder it is joined to. A name that climbs out ("..") or
    // starts a path of its own is treated as a missing resource.
    static bool StaysInFolder(std::string_view name);

    // Shows the local picture, or else the default, in the node's Image. If the node has a RemoteImage the address is
    // downloaded too, so the callback can come twice.
    static void LoadImageOrUrl(Node& gameObject, const std::string& imageName, const std::string& spriteLink,
                               const std::string& url, const Picture& defaultSprite = {}, ResultCallback callback = {});
    static void LoadShopItemBg(Node& gameObject, const DBShopItem& item);
    static void LoadShopItemThumb(Node& gameObject, const DBShopItem& item) { LoadShopItemBg(gameObject, item); }
    static void LoadShopOfferIcon(Node& gameObject, const DBShopItem& item);
    static void LoadShopOfferItemBG(Node& gameObject, const DBShopItem& item, ResultCallback callback = {});
    static void LoadHomeOfferIcon(Node& gameObject, const DBShopItem& item);
    static void LoadHomeOfferIcon(Node& gameObject, const std::string& name);
    static void LoadLimitedOfferItemBG(Node& gameObject, const DBShopItem& item);
    static void LoadSeasonEventSpecialOfferItemBG(Node& gameObject, const DBShopItem& item);
    static void LoadHomeOfferItemBG(Node& gameObject, const DBShopItem& item);
    static void LoadHomeOfferItemBG(Node& gameObject, const std::string& item_name_code);
    static void GetAchievementIcon(const std::string& rank, Node& gameObject);
    static Picture GetCurrentMukbangHomeIcon();

    // Tells whether an interstitial was asked for. onDoneAct gets the same answer: after it, or else at once.
    static bool CheckShowInterstitial_ByStep(ShowAdsInter_Step step, int defaultValue, ResultCallback onDoneAct);
    static bool IsTester();
    static int GetMaxWorldAvail() { return 1; }

    static Color GetColorOfQuality(int itemRarity);
    static Color GetColorOfHeroRarity(int itemRarity);
    static std::string GetHexColorQuality(int itemRarity);
    static std::string GetShortTextQuality(int itemRarity);
    static float CalcStat(float base_stat, int level, int evolve);
    // The nearest tile; halves go away from the origin.
    static Vec2 PosToTile(float pos_x, float pos_y, float expandDistance);
};

}  // namespace scoop
