#pragma once

#include "content/game_features_utils.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class Button;
class NotificationData;

// Whether the payload of "OnUnlockGameFeature" names that feature.
bool AnnouncesUnlockOf(const NotificationData& data, GameFeature feature);

// A feature's button on the home screen: hidden until a little below the feature's level, then grey until it is
// unlocked. A button that is hidden by level goes on listening, and comes back by itself.
class HomeFeatureButton : public Component, public FeatureEntrance {
public:
    GameFeature gameFeature = GameFeature::None;
    Ref<Button> button;
    // What turns grey; the whole button unless set.
    Ref<Node> image;
    Ref<Node> m_LockMark;

    GameFeature Feature() const override { return gameFeature; }
    // Opens the feature, or says at which level it unlocks.
    void OnClick() override;
    virtual void UpdateUI();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    void Awake() override;
    void OnEnable() override;

protected:
    virtual void Open() = 0;
    virtual bool ChecksLock() const { return true; }
    // Only asked while the feature is unlocked.
    virtual bool HasNotice() const { return false; }
    virtual void OnUnlockedState(bool isUnlocked) {}

    bool IsUnlocked() const { return GameFeaturesUtils::IsUnlockedFeature(gameFeature); }
    void UpdateLook();

private:
    void OnLevelChange();
    void OnUnlockGameFeature(const NotificationData& data);
    void OnPopupHide();
    void UpdateNotice();

    bool m_HiddenByLevel = false;
};

}  // namespace scoop
