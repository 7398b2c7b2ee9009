/*
 * Dresses the live's room with a wall and a table, either given or taken from the player's
 * progress. A missing one falls back to item 1, and if that is missing too, the present picture
 * stays.
 */
#include "live/session/live_room.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "icecream/made/holders.hpp"

namespace scoop {

void ShowWall(Image& image, const WallDecoSO* wall) {
    if (!wall) wall = GameResourceManager::getInstance().GetWallItem(1);
    if (!wall) return;
    image.picture = wall->image;
    // Removes the previous wall's animation, which would otherwise remain over a wall without one.
    EmptyHolder(image.GetNode());
    if (wall->hasAnimation && wall->animationUI) FillHolder(image.GetNode(), wall->animationUI);
}

void LiveRoom::SetWall(const WallDecoSO* wall) { ShowWall(*m_WallImg, wall); }

void LiveRoom::SetTable(const TableDecoSO* table) {
    if (!table) table = GameResourceManager::getInstance().GetTableItem(1);
    if (table) m_TableImg->picture = table->image;
}

void LiveRoom::ShowPlayerRoom() {
    const GameResourceManager& resources = GameResourceManager::getInstance();
    SetWall(resources.GetWallItem(DBHelper::Progress().current_wall));
    SetTable(resources.GetTableItem(DBHelper::Progress().current_table));
}

}  // namespace scoop
