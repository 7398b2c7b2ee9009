#include "live/session/live_room.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "icecream/made/holders.hpp"

namespace scoop {

void LiveRoom::SetWall(const WallDecoSO* wall) {
    if (!wall) wall = GameResourceManager::getInstance().GetWallItem(1);
    if (!wall) return;
    m_WallImg->picture = wall->image;
    EmptyHolder(m_WallImg->GetNode());
    if (wall->hasAnimation && wall->animationUI) FillHolder(m_WallImg->GetNode(), wall->animationUI);
}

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
