/*
 * Star rebuilds its whole row on each change: RemoveStars clears the old children, and addStar
 * makes the new icons. If the player may change the row, each icon is also a button that leads
 * through ClickStar back to ChangeStar. UIStar builds nothing and only activates nodes from its
 * list.
 */
#include "shell/widgets/star.hpp"

#include "foundation/simple_log.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {

void Star::Start() { type == 0 ? UpdateStar() : ChangeStar(values); }

void Star::ChangeStar(int star) {
    num_star = std::min(star, max_star);
    RemoveStars();
    // With 3 of 5 stars this draws three icons if inactive ones are hidden, otherwise three active
    // and two inactive.
    const int shown = HIDE_INACTIVE_STAR ? num_star : max_star;
    for (int i = 0; i < shown; ++i) addStar(LoadStarSprite(i < num_star), i);
}

void Star::ChangeStar(std::vector<bool> stars) {
    type = 1;
    values = std::move(stars);
    RemoveStars();
    for (int i = 0; i < std::ssize(values); ++i) addStar(LoadStarSprite(values[i]), i);
}

// Hidden at once, so that the old and the new stars never share the row for a frame.
void Star::RemoveStars() {
    for (Node* star : GetNode().Children()) {
        star->SetActive(false);
        star->Destroy();
    }
}

void Star::addStar(const Picture& sprite, int index) {
    Image& star = kit::Icon(GetNode(), "Star_" + std::to_string(index + 1), Center().Size(30), sprite);
    if (!userCanChange) return;
    kit::MakeButton(star, Guard([this, index] { ClickStar(index); }));
    // A wider target would reach over its neighbours.
    star.touchMargin = 0;
}

void Star::ClickStar(int index) {
    SimpleLog::Log("Click star", index);
    if (!userCanChange || type != 1) return;
    // A click on index 2 of five lights the first three and clears the other two. Index 0 still
    // leaves one lit.
    for (int i = 0; i < std::ssize(values); ++i) values[i] = i <= index;
    ChangeStar(values);
}

int Star::GetNumActive() const { return static_cast<int>(std::count(values.begin(), values.end(), true)); }

void UIStar::SetStar(int star, int maxStar) {
    m_MaxStar = maxStar;
    m_NumberStar = std::min(star, maxStar);
}

// The lower bound is applied last, so the result is 1 even if m_MaxStar is 0.
void UIStar::Normalize() { m_NumberStar = std::max(1, std::min(m_NumberStar, m_MaxStar)); }

void UIStar::UpdateUI() {
    for (int i = 0; i < m_MaxStar && i < std::ssize(m_ListStar); ++i) m_ListStar[i]->SetActive(true);
}

}  // namespace scoop
