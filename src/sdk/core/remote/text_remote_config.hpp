#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "sdk/core/remote/remote_config_key.hpp"

namespace scoop::sdk {

// A tester's label: from the third second of the run on, the text on its node shows a remote number.
class TextRemoteConfig : public Component {
public:
    RemoteConfigKey key{};
    // Reads stringKey in place of key.
    bool useString = false;
    std::string stringKey;

    void Update() override;
    void Set(std::string text) const;
};

}  // namespace scoop::sdk
