
/*
 * Puts pictures on nodes, first from what the device has and then from the picture server. Each
 * public loader turns a record or a name into a file name and hands it, with a shelf, to Load.
 * Load checks the name, builds the local path and the address, and passes both to LoadImageOrUrl,
 * which shows the local picture at once and lets a download follow. A new kind of picture needs a
 * shelf and a short loader that goes through Load, so that its names are checked too.
 */
#include "content/game_data_manager.hpp"
#include "data/records/db_shop_item.hpp"
#include "data/server/api_service.hpp"
#include "engine/render/image.hpp"
#include "foundation/images/remote_image.hpp"
#include "shell/game_utils.hpp"

namespace scoop {
namespace {

// Where one kind of picture is kept: among the resources, and on the picture server.
struct Shelf {
    // Folder of the resources, with a closing slash because the name is appended directly.
    std::string local;
    // Path below the server's address, with a slash at both ends. It can differ from the local
    // folder in more than case, as for the shop's offer icons.
    std::string server;
    // Full resource path, not a name within the folder. Shelves without one have no substitute
    // picture.
    std::string fallback;
};

// These two must stay above the shelves: objects in one source file are initialised from top to
// bottom, and the shelves copy them.
const std::string kOfferFallback = "Images/Shop/Offer/ItemBG/chapter_banner_green";
const std::string kPackFallback = "Images/Shop/LimitedOffer/ItemBG/pack_gold";

const Shelf kShopItems{"Images/Shop/", "/images/shop/"};
const Shelf kShopOfferIcons{"Images/Shop/Offer/Icon/", "/images/Shop/"};
const Shelf kHomeOfferIcons{"Images/Shop/Offer/Icon/", "/images/Shop/Offer/Icon/"};
const Shelf kOfferBackgrounds{"Images/Shop/Offer/ItemBG/", "/images/Shop/Offer/ItemBG/", kOfferFallback};
const Shelf kLimitedBackgrounds{"Images/Shop/LimitedOffer/ItemBG/", "/images/Shop/LimitedOffer/ItemBG/", kPackFallback};
const Shelf kSeasonBackgrounds{"Images/Shop/SeasonEvent/SpecialOfferItemBG/",
                               "/images/Shop/SeasonEvent/SpecialOfferItemBG/", kPackFallback};
const Shelf kAchievements{"Images/Achievement/", "/images/Achievement/", "Images/Achievement/mukbang_newbie"};

// Names come from configuration rows. One that would leave its folder is a missing picture, here and on the server.
void Load(Node& node, const Shelf& shelf, const std::string& name, GameUtils::ResultCallback callback = {}) {
    const bool safe = GameUtils::StaysInFolder(name);
    // Only tests whether the picture exists. LoadImageOrUrl looks it up again, by then with either
    // this path or the fallback's.
    const bool local = safe && GameUtils::LoadImage(name, shelf.local + name);
    const std::string& server = APIService::getInstance().ASSETS_ENDPOINT;
    // A refused name is passed on as empty and without an address, which leaves the fallback. A
    // good name such as "bg_x" on the offer shelf gives the server's address followed by
    // "/images/Shop/Offer/ItemBG/bg_x.png". Without a server address nothing is downloaded.
    GameUtils::LoadImageOrUrl(node, safe ? name : "", local ? shelf.local + name : shelf.fallback,
                              safe && !server.empty() ? server + shelf.server + name + ".png" : "", {},
                              std::move(callback));
}

}  // namespace

bool GameUtils::StaysInFolder(std::string_view name) {
    // Two dots are refused wherever they stand, so "a..b" fails as well. The colon rules out drive
    // letters and address schemes.
    return name.find("..") == name.npos && !name.starts_with('/') && !name.starts_with('\\') &&
           name.find(':') == name.npos;
}

void GameUtils::LoadImageOrUrl(Node& gameObject, const std::string& imageName, const std::string& spriteLink,
                               const std::string& url, const Picture& defaultSprite, ResultCallback callback) {
    const Picture picture = LoadImage(imageName, spriteLink);
    auto* image = gameObject.Get<Image>();
    // With neither a picture nor a default the Image keeps what it showed before, which matters
    // for nodes that are reused.
    if (image && (picture || defaultSprite)) image->picture = picture ? picture : defaultSprite;
    // Reports a local picture, not the default. If there is no local picture and no download
    // starts, the callback is not called at all.
    if (picture && callback) callback(true);
    auto* remote = gameObject.Get<RemoteImage>();
    // The callback is given away here, so this has to stay its last use.
    if (remote && !url.empty()) remote->LoadImageFromURL(url, 0, std::move(callback), false);
}

void GameUtils::LoadShopItemBg(Node& gameObject, const DBShopItem& item) {
    Load(gameObject, kShopItems, item.name_code);
}

void GameUtils::LoadShopOfferIcon(Node& gameObject, const DBShopItem& item) {
    Load(gameObject, kShopOfferIcons, item.data.menu_icon.empty() ? "ic_offer_default" : item.data.menu_icon);
}

void GameUtils::LoadShopOfferItemBG(Node& gameObject, const DBShopItem& item, ResultCallback callback) {
    // The prefix is added to the default too: an empty bg_img asks for "bg_chapter_banner_green",
    // and the shelf's fallback steps in if that is missing.
    const std::string name = item.data.bg_img.empty() ? "chapter_banner_green" : item.data.bg_img;
    Load(gameObject, kOfferBackgrounds, "bg_" + name, std::move(callback));
}

void GameUtils::LoadHomeOfferIcon(Node& gameObject, const DBShopItem& item) {
    LoadHomeOfferIcon(gameObject, item.name_code);
}

void GameUtils::LoadHomeOfferIcon(Node& gameObject, const std::string& name) {
    Load(gameObject, kHomeOfferIcons, "ic_" + name);
}

void GameUtils::LoadLimitedOfferItemBG(Node& gameObject, const DBShopItem& item) {
    Load(gameObject, kLimitedBackgrounds, item.data.bg_img);
}

void GameUtils::LoadSeasonEventSpecialOfferItemBG(Node& gameObject, const DBShopItem& item) {
    Load(gameObject, kSeasonBackgrounds, item.data.bg_img);
}

void GameUtils::LoadHomeOfferItemBG(Node& gameObject, const DBShopItem& item) {
    Load(gameObject, kOfferBackgrounds, "bg_" + item.name_code);
}

void GameUtils::LoadHomeOfferItemBG(Node& gameObject, const std::string& item_name_code) {
    // An empty code leaves the node untouched instead of asking for a picture named just "bg_".
    if (!item_name_code.empty()) Load(gameObject, kOfferBackgrounds, "bg_" + item_name_code);
}

void GameUtils::GetAchievementIcon(const std::string& rank, Node& gameObject) { Load(gameObject, kAchievements, rank); }

Picture GameUtils::GetCurrentMukbangHomeIcon() {
    static constexpr const char* kKinds[] = {"Basic", "Cone", "Roll"};
    // The mode's number is the index into kKinds, so that order must match the enum. A mode beyond
    // the three, or a negative one, gives an empty picture.
    const auto kind = static_cast<size_t>(GameDataManager::getInstance().m_MakeIceCreamMode);
    if (kind >= std::size(kKinds)) return {};
    const std::string name = std::string("icFeature_Mukbang_") + kKinds[kind];
    return LoadImage(name, "Images/GameFeatureIcon/" + name);
}

}  // namespace scoop
