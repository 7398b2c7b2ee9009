#pragma once

#include "home/daily_login/daily_login_manager.hpp"

namespace scoop {

class DecoPreview;
class Image;
class Text;

// One day of the calendar. The last day keeps the look that its view gave it.
class DailyLoginItem : public Component {
public:
    Ref<Text> txtDay, txtDesc;
    Ref<Image> background;
    Picture normalBackground, currentDayBackground;
    Ref<Node> goldPackGroup, stamp, arrow;
    Ref<DecoPreview> decorRewardContainer;

    DailyLoginItem& SetData(const DailyLoginData& row);
    DailyLoginItem& SetClaimed(bool claimed);
    DailyLoginItem& SetTodayReward(bool today);
    bool IsClaimed() const { return _isClaimed; }
    bool IsTodayReward() const { return _isTodayReward; }
    int Day() const { return data.day; }

    void UpdateUI();
    void UpdateRewardPreview();
    void SetUIGrayOut(bool grey);
    Routine PlayClaimAnimation(float duration);

private:
    DailyLoginData data;
    bool _isClaimed = false;
    bool _isTodayReward = false;
};

}  // namespace scoop
