#pragma once

#include "foundation/singleton_object.hpp"

namespace scoop {

// The splash's one call that starts the outside services and the application.
class TravinSDKManager : public SingletonObject<TravinSDKManager> {
public:
    static TravinSDKManager& getInstance() { return SingletonObject::getInstance("TravinSDKManager"); }

    // The callback runs when analytics and remote configuration have started.
    void InitSDK(Action onSDKInitComplete = {});

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFirebaseInitComplete();

    Action m_OnSDKInitComplete;
};

}  // namespace scoop
