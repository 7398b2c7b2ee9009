#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

// The three ways in which progress is shown.
namespace scoop {

class Image;

// The stages of a making: those done, the one in hand, and those to come.
class MakeIceCreamProgressStep : public Component {
public:
    std::vector<Ref<Image>> m_ListStep;
    Picture m_Normal, m_Waiting, m_Doing;

    // Counted from 1; anything lower changes nothing.
    void SetSteps(int step);
};

// A dot for each ingredient that may be chosen.
class ChooseIngredientProgressStep : public Component {
public:
    std::vector<Ref<Image>> m_ListImg;
    Picture m_NotHave, m_Have;

    void SetSteps(int step);
};

// A bar that fills scoop by scoop, or bite by bite.
class MukbangProgressStep : public Component {
public:
    Ref<Image> m_ProgressFill;
    // Rides on the end of the fill; there may be none.
    Ref<Node> m_Rider;
    int maxStep = 2;

    void SetMaxStep(int steps) { maxStep = steps; }
    void SetSteps(int step);
};

}  // namespace scoop
