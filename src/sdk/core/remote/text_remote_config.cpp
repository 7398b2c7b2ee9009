/*
 * Rewrites a label each frame with the current remote number, so a value fetched later shows up
 * without any notification.
 */
#include "sdk/core/remote/text_remote_config.hpp"

#include <fmt/format.h>

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop::sdk {

void TextRemoteConfig::Update() {
    if (Time::Now() <= 3) return;
    if (useString)
        Set(fmt::format("{}= {} {}", EnumName(key), stringKey, RemoteConfigHelper::GetValueDouble(stringKey)));
    else
        Set(fmt::format("{}= {}", EnumName(key), RemoteConfigHelper::GetValueDouble(key)));
}

void TextRemoteConfig::Set(std::string text) const {
    // A node without a Text is left alone, so the component may sit anywhere.
    if (Text* label = GetNode().Get<Text>()) label->SetText(std::move(text));
}

}  // namespace scoop::sdk
