#pragma once

#include "foundation/singleton_object.hpp"

namespace scoop {

// Once it exists, checks the network every 30 s and at each return of focus, and covers the game with the no-internet
// popup when three tries fail. The game is playable offline, so no scene holds one.
class MyInternetManager : public SingletonObject<MyInternetManager> {
public:
    static MyInternetManager& getInstance() { return SingletonObject::getInstance("MyInternetManager"); }

    void StartFlowCheckInternet();

    void Start() override { m_DeltaTimeCount = 0; }
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    float m_ScheduleTimeCheckInternet = 30;
    float m_RetryDeltaTime = 2;

private:
    static constexpr int kTries = 3;

    Routine CheckInternet();

    int m_RetryCount = kTries;
    float m_DeltaTimeCount = 0;
};

}  // namespace scoop
