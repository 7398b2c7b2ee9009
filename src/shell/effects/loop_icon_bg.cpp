/*
 * Scrolls an image by moving its texture offset, and loads a remote picture if config names one.
 * Start settles once whether to scroll at all.
 */
#include "shell/effects/loop_icon_bg.hpp"

#include "content/config/application_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "foundation/images/remote_image.hpp"

namespace scoop {

void LoopIconBG::Start() {
    if (!m_MainTexture) m_MainTexture = GetNode().Get<Image>();
    UpdateUI();
    // Checked only here, so a battery that runs low later does not stop the scrolling.
    m_UpdateEffect = !ApplicationManager::CheckIsLowBattery() && !ApplicationManager::CheckIsLowDevice() &&
                     !ApplicationManager::CheckIsLowMem();
}

void LoopIconBG::UpdateUI() {
    constexpr int kSmallestPicture = 6;
    if (!m_MainTexture) return;
    m_MainTexture->color = m_MainColor;
    if (!m_RemoteImage) m_RemoteImage = GetNode().Get<RemoteImage>();
    const std::string url = m_RemoteImage ? DBHelper::GetConfigString("loop_bg_ic") : "";
    // An empty address keeps the picture already set.
    if (!url.empty()) m_RemoteImage->LoadImageFromURL(url, kSmallestPicture);
}

void LoopIconBG::Update() {
    // Derived from the clock instead of added up per frame, so the frame rate does not alter the
    // speed.
    if (m_UpdateEffect && m_MainTexture) m_MainTexture->textureOffset = m_ScrollDirect * m_ScrollSpeed * Time::Now();
}

}  // namespace scoop
