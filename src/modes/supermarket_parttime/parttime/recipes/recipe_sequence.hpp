#pragma once

#include <vector>

#include "content/items/part_time_items.hpp"
#include "engine/core/object.hpp"

namespace scoop {

class Image;
class Node;

// A recipe written in pictures, in an order bubble or on a card: its ingredients and then its method, with separators.
struct RecipeSequence {
    Ref<Node> sequenceContainer;
    std::vector<Ref<Image>> m_IngredientsImage;
    std::vector<Ref<Node>> m_Crosses;
    Ref<Image> m_Method;

    // The method is null for a recipe without one.
    void Show(const std::vector<PJIngredient>& ingredients, const PJCookingMethodSO* method) const;
    void Hide() const;
};

}  // namespace scoop
