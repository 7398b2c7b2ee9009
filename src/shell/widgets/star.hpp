#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// A row of stars that it builds itself, as its node's children "Star_1", "Star_2"... from a count or from flags.
class Star : public Component {
public:
    int num_star = 0;
    int max_star = 5;
    int type = 0;  // 0 draws num_star, 1 draws values.
    std::vector<bool> values = std::vector<bool>(5);
    bool userCanChange = true;
    Picture star_active, star_inactive;
    bool HIDE_INACTIVE_STAR = false;

    void ChangeStar(int star);
    void ChangeStar(std::vector<bool> stars);
    void UpdateStar() { ChangeStar(num_star); }
    const Picture& LoadStarSprite(bool isActive) const { return isActive ? star_active : star_inactive; }
    void addStar(const Picture& sprite, int index);
    // Lights every star up to that one, if the player may.
    void ClickStar(int index);
    int GetNumActive() const;

    void Start() override;

private:
    void RemoveStars();
};

// The same for stars that a view has built.
class UIStar : public Component {
public:
    int m_MaxStar = 5;
    int m_NumberStar = 1;
    std::vector<Ref<Node>> m_ListStar;

    void SetStar(int star, int maxStar);
    void Normalize();
    void UpdateUI();
};

}  // namespace scoop
