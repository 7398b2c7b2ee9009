#pragma once

#include "engine/input/pointer.hpp"

namespace scoop {

class Animator;
class Collider2DController;
class InteractController;
class Sprite;
class SpriteMask;
struct ICRollCreamSO;

// One strip of the frozen sheet: it is curled by hand, lies there as a roll, and is tapped into the cup.
class RollPart : public Component {
public:
    static constexpr char kToolTag[] = "Spoon";
    // The most screen pixels that one drag counts for.
    static constexpr float MAX_DISTANCE = 3;

    int m_Index = 1;
    // "Empty" and "RollAnimation", which ends by calling OnDoneCurling. It moves only by CheckDrag.
    Ref<Animator> m_Animator;
    // The flat strip, seen through the mask.
    Ref<Sprite> m_CreamPart;
    Ref<SpriteMask> m_SpriteMask;
    // The roll as it grows: first thin, then thick.
    Ref<Node> m_CreamGroup;
    Ref<Sprite> m_RollPart, m_RollPart2;
    Ref<Node> m_RollFinalContainer;
    Ref<Sprite> m_RollFinal;
    // The way of the hint, and where the tool sits while it curls.
    Ref<Node> m_StartPoint, m_EndPoint, m_ToolFollower;
    Ref<Collider2DController> m_TouchCurlController;
    Ref<InteractController> m_CollectIceCream;

    bool m_CanCurl = false, m_IsCurling = false, m_CanCollect = false;
    // With m_Index.
    Event<int> m_OnTouchToCurl, m_OnTouchToCollect;
    Event<> m_OnDoneCurling;

    // The pictures of that cream's strip, counted from 0. Throws, naming the cream, if it has too few.
    void SetCream(const ICRollCreamSO& cream, std::size_t strip);
    void ResetData();
    void SetEnableSpriteMask(bool enable);
    void ResetAnim();
    void PlayRollAnim();
    void EnterCurlState();
    void CheckDrag(float distance);
    void OnDoneCurling();

    void Awake() override;
    void OnEnable() override;

private:
    void TouchToTriggerEnter2D(Collider2D& other);
    void TouchIceCream(const PointerEvent& event);
};

}  // namespace scoop
