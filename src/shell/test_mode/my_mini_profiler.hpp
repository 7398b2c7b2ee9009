#pragma once

#include "foundation/single_instance.hpp"

namespace scoop {

class Text;

// The testers' frame-rate overlay: the rate against its target, and how many frames were slow.
class MyMiniProfiler : public SingleInstance<MyMiniProfiler> {
public:
    enum class FPSStatus { Good, Medium, Warning, Bad };

    static MyMiniProfiler& getInstance() { return InstanceOrLoad("Prefabs/Utils/MyMiniProfiler", "MyMiniProfiler"); }
    static FPSStatus StatusOf(float framesPerSecond, int target);

    Ref<Text> m_LbFPS, m_LbCountLow, m_LbCountWarning;
    Ref<Node> m_UIInfo;

    // Does nothing for an ordinary player.
    void Show();
    void Hide();
    // Counts from zero.
    void StartCollectData();
    void EndCollectData() { COLLECTING = false; }
    void UpdateUI();
    void UpdateFPS();

    void Awake() override;
    void Update() override;

private:
    bool COLLECTING = false;
    float m_SmoothedDelta = 0;
    float m_CurFPS = 0;
    int m_CountLowFPS = 0, m_CountWarningFPS = 0;
    FPSStatus m_Status = FPSStatus::Good;
};

}  // namespace scoop
