#pragma once

#include "platform/local/panel.hpp"

namespace scoop {

// The panels that stand in for an outside service's own screens, an advertisement or the privacy form, drawn as the
// game's own popups: a framed panel with its title on a ribbon, and the kit's bars and buttons.
class ServicePanelLook : public platform::PanelLook {
public:
    Card AddCard(Node& parent, const std::string& name, const Placement& placement, const std::string& title,
                 bool opaque) override;
    Text& AddLabel(Node& parent, const std::string& name, const Placement& placement, const std::string& text,
                   bool notice) override;
    Node& AddButton(Node& parent, const std::string& name, const Placement& placement, const std::string& caption,
                    std::function<void()> onClick) override;
    Image& AddBar(Node& parent, const std::string& name, const Placement& placement) override;
};

}  // namespace scoop
