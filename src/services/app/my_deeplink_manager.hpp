#pragma once

#include <string>

#include "data/enums/game_feature.hpp"
#include "engine/core/event.hpp"
#include "foundation/singleton_object.hpp"

namespace scoop {

// Remembers the last link that led into the game and tells which feature it names: the text after its "?".
class MyDeeplinkManager : public SingletonObject<MyDeeplinkManager> {
public:
    static MyDeeplinkManager& getInstance() { return SingletonObject::getInstance("MyDeeplinkManager"); }

    // Starts listening, once, and handles the link that the game was opened with.
    void InitDeeplink();
    void OnDeeplinkActivated(const std::string& url);
    void ActiveDeeplink() { OnDeeplinkActivated(m_DeeplinkURL); }
    // None for anything but a feature's exact name or its number.
    GameFeature GetActiveFeatureFromDeeplink() const;

    void Awake() override;

    std::string m_DeeplinkURL;
    std::string m_FeatureName;
    Event<GameFeature> m_OnActiveDeeplink;

private:
    bool m_IsInit = false;
};

}  // namespace scoop
