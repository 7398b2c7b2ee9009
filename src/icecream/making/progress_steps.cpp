/*
 * Turns a step number into pictures: a row of stages, a row of dots, or a fill with an optional
 * rider. Marks bounce only when their picture changes, so repeating a step is quiet.
 */
#include "icecream/making/progress_steps.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {
namespace {

void ShowMark(Image& mark, const Picture& picture) {
    if (std::exchange(mark.picture, picture) == picture) return;
    tween::Kill(mark.GetNode(), true);
    tween::PunchScale(mark.GetNode(), Vec2(0.3f), 0.4f, 5);
}

}  // namespace

void MakeIceCreamProgressStep::SetSteps(int step) {
    if (step < 1) return;
    int stage = 1;
    for (const Ref<Image>& mark : m_ListStep) {
        // At step 3, marks 1 and 2 get m_Normal, mark 3 m_Doing and the later ones m_Waiting; a
        // step past the last mark gives them all m_Normal.
        ShowMark(*mark, stage == step ? m_Doing : stage < step ? m_Normal : m_Waiting);
        ++stage;
    }
}

void ChooseIngredientProgressStep::SetSteps(int step) {
    for (const Ref<Image>& dot : m_ListImg) ShowMark(*dot, step-- > 0 ? m_Have : m_NotHave);
}

void MukbangProgressStep::SetSteps(int step) {
    const float share = maxStep > 0 ? Clamp01(static_cast<float>(step) / maxStep) : 0;
    m_ProgressFill->fillAmount = share;
    if (!m_Rider) return;
    m_Rider->SetAnchors({share, 0.5f}, {share, 0.5f});
    tween::Kill(m_Rider, true);
    if (step > 0) tween::PunchScale(m_Rider, Vec2(0.35f), 0.4f, 5);
}

}  // namespace scoop
