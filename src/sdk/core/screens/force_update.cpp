/*
 * Compares the application's version with the one in the remote configuration and shows a popup if
 * it is older. Start runs the check at once or leaves it to the controller's initialization event.
 * The parsed setting stays in m_Data, where the click handlers read it to decide whether the popup
 * may go.
 */
#include "sdk/core/screens/force_update.hpp"

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/record_json.hpp"
#include "platform/device.hpp"
#include "platform/store.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {
namespace {

// Padded with zeros, so that 2.0 and 2.0.0 are one version.
std::vector<unsigned> ParseVersion(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, '.');
    std::vector<unsigned> numbers;
    // A piece that is no whole number is dropped here and caught by the count below: "1.x.3" has
    // three pieces but two numbers.
    for (const std::string& piece : pieces)
        if (const auto number = ParseWhole<unsigned>(piece)) numbers.push_back(*number);
    if (numbers.size() != pieces.size() || numbers.size() < 2 || numbers.size() > 4)
        throw DataError("force_update: \"" + text + "\" is no version number");
    // "2.1" becomes 2, 1, 0, 0. The vectors then compare number by number, so 2.10 is later than
    // 2.9.
    numbers.resize(4);
    return numbers;
}

}  // namespace

void ForceUpdate::Start() {
    popupForceUpdate->SetActive(false);
    if (FireBaseController::FireBaseRemoteReady)
        CheckForceUpdate();
    else
        SharedRemoteConfigController::OnInitialized.Add(this, [this](bool) { CheckForceUpdate(); });
}

void ForceUpdate::CheckForceUpdate() try {
    const std::string text = RemoteConfigHelper::GetValueString(RemoteConfigKey::force_update);
    // Parsed once; later checks keep the first setting even if the remote text changes.
    if (!m_Data && !text.empty()) m_Data = ReadJsonAs<ForceUpdateData>(ParseJson(text, "force_update"), "force_update");
    if (!m_Data || !m_Data->set || !autoCheckOnStart) return;
    if (ParseVersion(platform::Settings().appVersion) < ParseVersion(m_Data->version)) {
        popupForceUpdate->SetActive(true);
        closeBtn->SetActive(m_Data->canClose && m_Data->interval != 0);
    } else {
        updated = true;
    }
} catch (const DataError& error) {
    Log::Error("{}", error.what());
}

void ForceUpdate::OnContinueClick() {
    // With an interval of 0 the popup stays up behind the store's page, so the player comes back
    // to it.
    if (m_Data && m_Data->interval != 0) OnCloseClick();
    platform::Device().OpenUrl(platform::StorePageUrl(platform::Settings().appId));
}

void ForceUpdate::OnCloseClick() {
    popupForceUpdate->SetActive(false);
    // Emptied before the call, so a callback that closes again does not run twice, and one that
    // sets a new callback does not lose it.
    if (const Action leave = std::exchange(callback, {})) leave();
}

}  // namespace scoop::sdk
