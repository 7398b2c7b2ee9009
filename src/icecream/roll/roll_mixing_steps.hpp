#pragma once

#include "engine/input/pointer.hpp"
#include "icecream/roll/roll_step_controller.hpp"

// The three steps that turn cream and fruit into a frozen sheet. Each is timed by an animation of the tray, and is
// ended by its controller.
namespace scoop {

class AudioSource;
class Image;
class MilkteaMilkBottle;
class RollMixTool;
class RollMixTool2;
class TrackEntry;

class RollTrayStep : public RollStepController {
public:
    Ref<Rig> m_MakeAnim;
    // The trigger over the cream.
    Ref<Node> m_InteractArea;
};

// The player brings the spatulas to the cream, and they chop the fruit into it.
class RollMixingStepController : public RollTrayStep {
public:
    Ref<RollMixTool> m_Tool;
    Event<> m_OnDoneMix;

    void BeginStep() override;
    void ResetData() override;
    void Awake() override;

private:
    void TouchCream();
    Routine IMixCream();
};

// The player brings the bottle to the cream, and it pours.
class RollPourMilkStepController : public RollTrayStep {
public:
    Ref<MilkteaMilkBottle> m_MilkBottle;
    Ref<AudioSource> m_PourSound;
    Event<> m_OnPourMilk;

    void BeginStep() override;
    void ResetData() override;
    void Awake() override;

private:
    void PourMilk();
    Routine IPourMilk();
};

// The cream spreads only while the player keeps the tool moving over it. Pausing keeps the progress.
class RollMixMilkStepController : public RollTrayStep {
public:
    Ref<RollMixTool2> m_MixTool;
    // The gesture that is shown while the tool is over the cream.
    Ref<Rig> m_TutMixAnim;
    // It is on a canvas, so the step shows and hides the whole bar, its parent.
    Ref<Image> m_ProgressImage;
    Ref<AudioSource> m_CreamSound;
    Event<> m_OnDoneMix;

    float m_TimeToCheckDrag = 0.2f;
    // In screen pixels.
    float dragThreshold = 0.4f;
    float m_MixTimeScale = 1;

    void BeginStep() override;
    void ResetData() override;

    void Awake() override;
    void OnEnable() override { ShowBar(true); }
    void OnDisable() override { ShowBar(false); }
    void Update() override;

private:
    void OnPickupMixTool();
    void OnPutdownMixTool();
    void OnEnterInteractArea();
    void OnLeaveInteractArea();
    void OnDragging(const PointerEvent& event);
    void OnDoneMix();
    void SetMixing(bool mixing);
    void Rest();
    void LeaveCream();
    void ShowBar(bool shown);

    Ref<TrackEntry> m_MixEntry;
    bool m_CanMix = false, m_IsMixing = false;
    Vec2 lastPointerPosition{0};
    float timeLastDrag = 0;
};

}  // namespace scoop
