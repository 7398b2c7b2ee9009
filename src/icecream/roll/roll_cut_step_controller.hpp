#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "icecream/roll/roll_step_controller.hpp"

namespace scoop {

class Animator;
class AudioSource;
class RollMixTool2;
class SpriteMask;

// A line on the frozen sheet that asks to be cut when the knife enters its node's collider.
class RollCut : public Component {
public:
    static constexpr char kKnifeTag[] = "Knife";

    int m_Index = 0;
    bool m_CanCut = false;
    // "Empty" and "Cut", which opens the mask from the top.
    Ref<Animator> m_Animator;
    Ref<SpriteMask> m_SpriteMask;
    Ref<Node> m_BeginCutPos;
    Event<int> m_OnCutCream;

    void ResetState();
    void ResetAnimation();
    void PlayCutAnim();

    void OnTriggerEnter2D(Collider2D& other) override;
};

// The player brings the knife to each line, in any order. The step ends itself after the last.
class RollCutStepController : public RollStepController {
public:
    std::vector<Ref<RollCut>> m_RollCutList;
    // The knife that is dragged, and the one that is seen cutting.
    Ref<RollMixTool2> m_KnifeCursor;
    Ref<Rig> m_Knife;
    Ref<AudioSource> m_CutSound;
    Event<> m_OnDoneCutting;

    void BeginStep() override;
    void EndStep() override;
    void ResetData() override;
    void OnCutCream(int index);

    void Awake() override;

private:
    Routine ICutCream(Ref<RollCut> mark);
    void OfferKnife();

    int partCutted = 0;
};

}  // namespace scoop
