#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/record.hpp"

namespace scoop::sdk {

// The remote value force_update.
struct ForceUpdateData {
    bool set = false;
    // With 0 the popup cannot be left.
    int interval = 0;
    // The lowest version that needs no update: two to four numbers joined by dots.
    std::string version;
    bool canClose = false;
    RECORD_FIELDS(set, interval, version, canClose)
};

// Asks the player to update once the remote configuration names a later version. A setting or a version that cannot be
// read is logged and shows nothing.
class ForceUpdate : public Component {
public:
    static inline Ref<ForceUpdate> instan;

    Ref<Node> popupForceUpdate;
    Ref<Node> closeBtn;
    // Without it the check never shows the popup.
    bool autoCheckOnStart = false;
    // Runs once, when the popup is left.
    Action callback;
    // The check found the application current.
    bool updated = false;

    void Awake() override { instan = this; }
    void Start() override;

    void CheckForceUpdate();
    // Opens the store's page.
    void OnContinueClick();
    void OnCloseClick();

private:
    std::optional<ForceUpdateData> m_Data;
};

}  // namespace scoop::sdk
