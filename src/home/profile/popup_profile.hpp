#pragma once

#include <cstdint>

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class AwardItemGridAdapter;
class Image;
class Rig;
class Text;

// The streamer's career at a glance: name, level, followers and rank, and every award.
class PopupProfile : public SingletonPopup<PopupProfile> {
public:
    static PopupProfile& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupProfile"); }
    // In thousands, as the device's language groups them.
    static std::string ConvertNumberToStringWithDots(std::int64_t number);

    Ref<Text> txtName, txtLevel, m_AchievementRankName, m_FollowerGainTxt;
    Ref<Image> iconFollower, progressBar;
    Ref<Rig> m_Character;
    Ref<AwardItemGridAdapter> m_AwardAdapter;

    void Show() override;
    void PopulateAwardData();
    void SetAchievement();
    void UpdateUI();
    void OnChangeUsername();
    void OnClickAchievement();
    void OnClickChangeUsername();

    void Awake() override;
};

}  // namespace scoop
