#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class CanvasGroup;
class Image;
class Text;

// What a request pays when it is met in full.
int RequestGold();
// The share of that for so many of the obtainable stars; 0 when there are none to obtain.
int RequestGoldFor(int stars);

// A panel that grows to show what somebody has asked for. Shown as complete, it also pays the reward, once it has
// grown; showing it again or hiding it at once before then cancels that.
class RequestPanel : public Component {
public:
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_Avatar;
    Ref<Text> m_RewardGold;
    bool m_CloseAutomatically = true;
    float m_TimeToHide = 3;
    float m_AnimSpeed = 1;
    // With the gold paid.
    Event<int> m_OnReceiveReward;
    // As it begins to shrink away, by itself or when told to.
    Event<> m_OnHide;

    virtual void ShowPanel(bool complete);
    virtual void SetPanel(bool complete) = 0;
    void HidePanel();
    void HidePanelImmediate() { SetActive(false); }

protected:
    void ScheduleReward();
    virtual void DoReward() = 0;
    // Grants and saves the gold, and lets it fly to the header.
    void Pay(int gold, const std::string& reason);

private:
    void StopTweens();
};

}  // namespace scoop
