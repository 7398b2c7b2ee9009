/*
 * Turns a link into a GameFeature and announces it through m_OnActiveDeeplink. The launch link and
 * links that arrive later share one path, OnDeeplinkActivated, which must store the name before
 * GetActiveFeatureFromDeeplink reads it.
 */
#include "services/app/my_deeplink_manager.hpp"

#include <utility>

#include "data/enums/game_feature.hpp"
#include "engine/core/log.hpp"
#include "engine/render/gl/device.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/device.hpp"

namespace scoop {

void MyDeeplinkManager::Awake() {
    if (ClaimInstance()) InitDeeplink();
}

void MyDeeplinkManager::InitDeeplink() {
    // The flag is set and its old value tested in one step, so a second call cannot add the
    // handler twice.
    if (std::exchange(m_IsInit, true)) return;
    platform::Device().linkActivated.Add(this, &MyDeeplinkManager::OnDeeplinkActivated);
    m_DeeplinkURL = platform::Device().LaunchUrl();
    if (!m_DeeplinkURL.empty()) ActiveDeeplink();
}

void MyDeeplinkManager::OnDeeplinkActivated(const std::string& url) {
    m_DeeplinkURL = url;
    Log::Info("Deeplink: {}", url);
    const std::vector<std::string> pieces = StringUtils::Split(url, '?');
    m_FeatureName = pieces.size() > 1 ? pieces[1] : "";
    m_OnActiveDeeplink(GetActiveFeatureFromDeeplink());
}

GameFeature MyDeeplinkManager::GetActiveFeatureFromDeeplink() const {
    const std::string name = StringUtils::Trim(m_FeatureName);
    const std::optional<int> number = StringUtils::ParseInt(name);
    // A name that is no number leaves number empty, which equals no feature's value; "?2" matches
    // the feature valued 2.
    for (const GameFeature feature : EnumValues<GameFeature>())
        if (EnumName(feature) == name || number == static_cast<int>(feature)) return feature;
    return GameFeature::None;
}

}  // namespace scoop
