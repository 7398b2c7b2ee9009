#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/placement.hpp"

namespace scoop {
class Image;
class Text;
}  // namespace scoop

namespace scoop::platform {

// What the panels say, in the device's language as an outside service's own screen would be, English where there is
// no translation. The titles are in the order of `AdFormat`; the countdowns take the seconds left, the strip its title.
struct PanelWords {
    const char* advertisement;
    const char* close;
    std::array<const char*, 5> titles;
    const char* rewardCountdown;
    const char* gameCountdown;
    const char* strip;
    const char* privacyTitle;
    const char* privacyMessage;
};
const PanelWords& Words();

// How a panel is drawn. Until the game lends its own, it is plain blocks of colour, which need no pictures.
class PanelLook {
public:
    struct Card {
        Node& backdrop;  // Takes the pointer, as the card does.
        Node& card;
        Node& body;  // The room for what it says.
    };

    virtual ~PanelLook() = default;
    // A card with its title, over a dimmed screen that it adds to the parent; an opaque one hides the game.
    virtual Card AddCard(Node& parent, const std::string& name, const Placement& placement, const std::string& title,
                         bool opaque) = 0;
    // A line of text; a notice is smaller and stands out.
    virtual Text& AddLabel(Node& parent, const std::string& name, const Placement& placement, const std::string& text,
                           bool notice) = 0;
    virtual Node& AddButton(Node& parent, const std::string& name, const Placement& placement,
                            const std::string& caption, std::function<void()> onClick) = 0;
    // An empty bar; its fill is returned.
    virtual Image& AddBar(Node& parent, const std::string& name, const Placement& placement) = 0;
};

// A labelled panel, drawn over the whole game in place of an outside service's own screen. It outlives scene
// loads. The parts of an ad are "AdContent" and "AdClose"; a dialog has "PanelClose". An ad and a dialog are modal
// layers (Modal) on their "Backdrop".
class Panel : public Component {
public:
    // These two cover the screen and keep the pointer and the keys from the game; the back key closes them.
    // A dialog removes itself when it is closed.
    static Panel& ShowAd(const std::string& title);
    static Panel& ShowDialog(const std::string& name, const std::string& title, const std::string& message);
    // A small ad, to be placed with `PlaceStrip`.
    static Panel& ShowStrip(const std::string& name, const std::string& title);
    // For the panels opened from then on; null goes back to the plain look.
    static void UseLook(std::unique_ptr<PanelLook> look);

    Event<> onClick;
    Event<> onClose;

    void SetMessage(const std::string& message);
    void SetProgress(float share);
    // As shares of the screen, from its bottom left corner.
    void PlaceStrip(const Rect& area, std::optional<Color> background);
    void Remove();

private:
    static Panel& Create(const std::string& name, int order);
    void AddCloseButton(Node& parent, const std::string& name, const Placement& placement);
    void MakeClickable(Node& node);

    Ref<Text> m_Message;
    Ref<Image> m_Progress;
    Ref<Image> m_Strip;
};

}  // namespace scoop::platform
