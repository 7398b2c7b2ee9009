#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Image;
struct TableDecoSO;
struct WallDecoSO;

// Its picture, with its animation as the only child.
void ShowWall(Image& image, const WallDecoSO* wall);

// The wall and the table of a live. A missing record means the first one, and without that the picture stays.
class LiveRoom : public Component {
public:
    Ref<Image> m_WallImg, m_TableImg;

    void SetWall(const WallDecoSO* wall);
    void SetTable(const TableDecoSO* table);
    // Those that the player has chosen.
    void ShowPlayerRoom();
};

}  // namespace scoop
