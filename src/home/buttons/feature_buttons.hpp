#pragma once

#include "home/buttons/home_feature_button.hpp"

// The eleven buttons of the home screen. They differ in what they open, and a few in their badge or their look.
namespace scoop {

class Rig;

// A button with an effect that draws the eye once its feature is unlocked.
class GlowingFeatureButton : public HomeFeatureButton {
public:
    Ref<Rig> m_NotiAnim;

protected:
    void OnUnlockedState(bool isUnlocked) override;
};

class ButtonCollaboration : public HomeFeatureButton {
    void Open() override;
    bool ChecksLock() const override { return false; }
};

// It goes away when the calendar is used up.
class ButtonDailyLogin : public HomeFeatureButton {
    void UpdateUI() override;
    void Open() override;
    bool HasNotice() const override;
};

class ButtonDailyQuest : public HomeFeatureButton {
    void Open() override;
    bool HasNotice() const override;
};

class ButtonDecoration : public HomeFeatureButton {
    void Open() override;
    bool ChecksLock() const override { return false; }
};

// It shows at every level, and only answers on the home sub-screen.
class ButtonLuckyWheel : public HomeFeatureButton {
    void OnClick() override;
    void UpdateUI() override { UpdateLook(); }
    void Open() override;
    bool HasNotice() const override;
};

class ButtonLunch : public GlowingFeatureButton {
    void Open() override;
};

class ButtonMilktea : public HomeFeatureButton {
    void Open() override;
};

class ButtonPartTimeJob : public HomeFeatureButton {
    void Open() override;
};

class ButtonPK : public HomeFeatureButton {
    void Open() override;
};

class ButtonShop : public HomeFeatureButton {
    void Open() override;
};

// It also ends the intro that led to it.
class ButtonSupermarket : public GlowingFeatureButton {
    void Open() override;
};

}  // namespace scoop
