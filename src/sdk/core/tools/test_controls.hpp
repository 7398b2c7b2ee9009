#pragma once

// The small components of an integration test scene. None runs unless it is placed in one.

#include <string>
#include <vector>

#include "engine/core/named_enum.hpp"
#include "sdk/core/screens/kernel_views.hpp"

namespace scoop {
class TextInput;
}

namespace scoop::sdk {

NAMED_ENUM(BuiltInFunctionTestSdk, FillTestAds, EnableNoAds, DisableNoAds, ShowAdsIds, ShowStatistics, Vibrate,
           AdmobInspector, ShowInters, LogStartLevel1000, OnScreenDebugLog, OnScreenUiDebugLog);

// Makes the button of its node run one of the SDK's test functions.
class BuiltInButtonTestSdk : public Component {
public:
    BuiltInFunctionTestSdk Enum{};

    void Start() override;
    // Throws std::out_of_range for a function that does not exist.
    void Run() const;
};

// A field and a button that edit one text preference.
class SetPlayerPref : public Component {
public:
    std::string playerPrefKey = "test_device_id";
    Ref<TextInput> input;
    Ref<Button> button;

    void Start() override;
};

// Marks the node that a ShowTestPopupButton shows and hides.
class TestPopup : public Component {};

class ShowTestPopupButton : public Component {
public:
    void Start() override;

private:
    Ref<TestPopup> testPopup;
};

// Starts a test scene as a game would start.
class TestGameManager : public KernelLoadedView {
protected:
    void OnKernelLoaded() override;
};

// A button that names the chosen option, and opens a list of them all.
class Dropdown : public Component {
public:
    Ref<Text> caption;
    // Holds the options' buttons; hidden while the drop-down is closed.
    Ref<Node> list;

    // Chooses the first.
    void SetOptions(const std::vector<std::string>& options);
    const std::string& Selected() const;

    void Start() override;
};

}  // namespace scoop::sdk
