/*
 * Runs a bubble that pops in, counts down its lifetime and shrinks away, while a tap trades a
 * rewarded video for its gold. Running out of time and being claimed both end in Deactivate, which
 * raises m_OnDone when the shrink has finished. The video's answer may come after the bubble has
 * gone, so it works from values captured at the tap.
 */
#include "live/session/viewer_donate.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "live/session/live_gold.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr float kPopSeconds = 0.2f;

}  // namespace

void ViewerDonate::Activate() {
    ++m_Shown;
    // Ends a shrink that may still be running from the last bubble; its completion would hide this
    // one.
    tween::Kill(GetNode());
    SetActive(true);
    GetNode().SetScale(0);
    tween::Scale(GetNode(), 1, kPopSeconds);
    IS_ACTIVE = true;
    m_CurrentTime = m_LifeTime;
    m_GoldText->SetText(std::to_string(m_GoldDonate));
    InGameManager::VibrateDevice();
    SoundConfig::getInstance().PlaySoundNotification();
}

void ViewerDonate::Update() {
    if (!IS_ACTIVE) return;
    m_CurrentTime -= Time::Delta();
    m_ImageTime->fillAmount = Clamp01(m_CurrentTime / m_LifeTime);
    if (m_CurrentTime <= 0) Deactivate();
}

void ViewerDonate::Deactivate() {
    // Update and a paid video can both get here. The first clears the flag, so the second does
    // nothing.
    if (!std::exchange(IS_ACTIVE, false)) return;
    tween::Kill(GetNode());
    GetNode().SetScale(1);
    tween::Scale(GetNode(), 0, kPopSeconds).OnComplete([this] {
        SetActive(false);
        m_OnDone();
    });
}

void ViewerDonate::ForceDeactivate() {
    IS_ACTIVE = false;
    tween::Kill(GetNode());
    SetActive(false);
}

void ViewerDonate::OnClickReceive() {
    if (!IS_ACTIVE || m_Claiming) return;
    // Outlives the bubble: a new Activate doesn't clear it, so the next offer can't ask for a
    // video until this one has answered.
    m_Claiming = true;
    const std::string placement = "viewer_donate_" + EnumName(m_LiveLocation);
    // A long video may outlast this bubble, and the next one may be up when it ends: the tapped offer is paid, and
    // only its own bubble is closed.
    TravinAdUtils::ShowRewardedVideo(placement,
                                     Guard([this, placement, gold = m_GoldDonate, shown = m_Shown](bool rewarded) {
                                         m_Claiming = false;
                                         if (!rewarded) return;
                                         if (gold > 0)
                                             PayLiveGold(gold, placement, m_GoldText->GetNode(), *m_TextGoldFlyPos, 50);
                                         if (shown == m_Shown) Deactivate();
                                     }));
}

}  // namespace scoop
