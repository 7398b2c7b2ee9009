/*
 * Replaces pictures on the home screen when their nodes start, either from a configured address or
 * by a remote switch. With an empty address or no RemoteImage on the node, the picture it was
 * built with stays.
 */
#include "home/home_pictures.hpp"

#include "data/db_helper.hpp"
#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/ui/button.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/images/remote_image.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

void LoadConfiguredPicture(Node& node, const std::string& configName) {
    constexpr int kSmallestSide = 6;
    auto* image = node.Get<RemoteImage>();
    const std::string url = DBHelper::GetConfigString(configName);
    if (image && !url.empty()) image->LoadImageFromURL(url, kSmallestSide);
}

}  // namespace

void HomeBg::Start() {
    LoadConfiguredPicture(GetNode(), "home_bg");
    if (!m_HomeFX) return;
    CallFuncDelay::CallFunc(0.5f, true, Guard([this] {
                                // Stopping first makes the effect begin anew even if it is already
                                // playing.
                                m_HomeFX->Stop();
                                m_HomeFX->Play();
                            }));
}

void MainButton::Start() { LoadConfiguredPicture(GetNode(), "main_button_img"); }

void MainBtnScript::UpdateBtn() {
    // Without a button the flag stays false, so a later call can try again. After one success,
    // further calls change nothing.
    if (isInitedBtn || !GetNode().Get<Button>()) return;
    // The default of 0 keeps the main look if nothing is configured.
    const bool alternative = TravinFirebase_RemoteConfig::GetConfigInt("cf_use_orange_btn", 0) > 0;
    if (auto* image = GetNode().Get<Image>()) image->picture = alternative ? m_AltSprite : m_MainSprite;
    isInitedBtn = true;
}

}  // namespace scoop
