/*
 * Draws a service's panel from the game's kit. AddCard nests its parts, the backdrop around the
 * card and the card around the frame, and returns the backdrop, the card and the frame's body. The
 * other methods add to whatever parent the caller passes and keep no state.
 */
#include "shell/popup/service_panel_look.hpp"

#include "shell/kit/kit.hpp"

namespace scoop {

platform::PanelLook::Card ServicePanelLook::AddCard(Node& parent, const std::string& name, const Placement& placement,
                                                    const std::string& title, bool opaque) {
    // An advertisement takes the whole screen, so it hides the game behind a wash of its own.
    Node& backdrop = opaque ? kit::Backdrop(parent, kit::Tone::Lilac) : kit::Dim(parent).GetNode();
    backdrop.SetName("Backdrop");
    // Lets the backdrop take the pointer, so that presses beside the card do not reach the game.
    // Either kind of backdrop must carry an Image, as the result is used unchecked.
    backdrop.Get<Image>()->raycastTarget = true;
    Node& card = kit::Group(backdrop, name, placement);
    const kit::FrameParts frame = kit::StillFrame(card, Stretch(), title);
    // Only the framed panel gets the entrance; the backdrop is not part of it.
    kit::Appear(frame.panel);
    return {backdrop, card, frame.body};
}

Text& ServicePanelLook::AddLabel(Node& parent, const std::string& name, const Placement& placement,
                                 const std::string& text, bool notice) {
    const TextStyle style = notice ? kit::kSmall.Size(24).Colored(kit::kBerry).OneLine() : kit::kBody.Size(30);
    return kit::Label(parent, name, placement, text, style);
}

Node& ServicePanelLook::AddButton(Node& parent, const std::string& name, const Placement& placement,
                                  const std::string& caption, std::function<void()> onClick) {
    return kit::TextButton(parent, name, placement, caption, std::move(onClick)).GetNode();
}

Image& ServicePanelLook::AddBar(Node& parent, const std::string& name, const Placement& placement) {
    return kit::ProgressBar(parent, name, placement, kit::Tone::Pink);
}

}  // namespace scoop
