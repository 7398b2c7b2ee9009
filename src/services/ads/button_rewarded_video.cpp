/*
 * Swaps the button's picture according to whether a rewarded video is ready. Awake records the
 * active picture, and then enabling, starting and each state message all lead to UpdateUI.
 */
#include "services/ads/button_rewarded_video.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/render/picture.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "services/ads/travin_ads_manager.hpp"

namespace scoop {

void ButtonRewardedVideo::InitComponents() {
    if (!m_ImgCurrent) m_ImgCurrent = GetNode().Get<Image>();
    // Must run before the first swap, or the inactive picture would be recorded as the active one.
    if (m_ImgCurrent) m_SpriteBtnActive = m_ImgCurrent->picture;
}

void ButtonRewardedVideo::UpdateUI() {
    if (!m_ImgCurrent) return;
    const Picture& picture = TravinAdsManager::IsRewardedVideoReady() ? m_SpriteBtnActive : m_SpriteBtnInActive;
    // An unset picture leaves the present one in place.
    if (picture) m_ImgCurrent->picture = picture;
}

void ButtonRewardedVideo::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(NotificationKey::OnRewardedVideoStateChange, this,
                                                    &ButtonRewardedVideo::OnRewardedVideoStateChange);
    // Catches up with changes announced while the button was disabled and not observing.
    UpdateUI();
}

void ButtonRewardedVideo::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(NotificationKey::OnRewardedVideoStateChange, this);
}

}  // namespace scoop
