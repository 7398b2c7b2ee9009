/*
 * Makes one-decoration bundles and puts decorations to use. Equip looks the item up, writes it to
 * the player's progress, saves, and then posts the message that belongs to its type.
 */
#include "data/rewards/deco_gifts.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "foundation/notifications/notification_center.hpp"

namespace scoop::DecoGifts {
namespace {

// Gives the name of the message that announces the change.
const char* Store(DBUserProperty& progress, const DecoItemSO& item) {
    // Skins and pets are remembered by name code, the other types by index.
    switch (item.type) {
        case DecoItemType::Skin: progress.current_skin = item.NameCode(); return NotificationKey::OnChangeSkin;
        case DecoItemType::Pet: progress.current_pet = item.NameCode(); return NotificationKey::OnChangePet;
        case DecoItemType::Wall: progress.current_wall = item.index; return NotificationKey::OnChangeWall;
        case DecoItemType::Table: progress.current_table = item.index; return NotificationKey::OnChangeTable;
        // Leaves the switch for the food lines below it, so that every path returns a message.
        case DecoItemType::Food: break;
    }
    progress.current_food = item.index;
    return NotificationKey::OnChangeFood;
}

}  // namespace

OfferData BundleOf(DecoItemType type, const std::string& nameCode) {
    // Indexed by the enum's numeric value, so the order must match DecoItemType. Reordering or
    // extending the enum without this table would fill the wrong map or read past its end.
    static constexpr TextMap<int> OfferData::*kMapOfType[] = {&OfferData::skins, &OfferData::pets, &OfferData::walls,
                                                              &OfferData::tables, &OfferData::foods};
    OfferData bundle;
    (bundle.*kMapOfType[static_cast<int>(type)])[nameCode] = 1;
    return bundle;
}

bool Equip(DecoItemType type, const std::string& nameCode) {
    const DecoItemSO* item = GameResourceManager::getInstance().FindDecoItem(type, nameCode);
    // Leaves before anything is changed, saved or announced.
    if (!item) return false;
    const char* message = Store(DBHelper::Progress(), *item);
    DBHelper::SaveGameData();
    // Posted last, so a screen that reacts finds the new choice already stored.
    NotificationCenter::DefaultCenter().PostNotification(message);
    return true;
}

}  // namespace scoop::DecoGifts
