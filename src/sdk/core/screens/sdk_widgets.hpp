#pragma once

#include <string>

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"

// The few pieces from which the SDK's screens are built. Art is named as in "Images/Sdk".
namespace scoop::sdk::widgets {

// Over the game, under the loading cover.
inline constexpr int kPopupOrder = 990;
// The consoles and the inspector lie over everything of the game's.
inline constexpr int kToolOrder = 2000;
inline constexpr Color kPlum = Color::Hex(0x5b3442);
inline constexpr TextStyle kBody{.size = 26, .color = kPlum};
inline constexpr TextStyle kCaption{.size = 32, .outline = 4, .outlineColor = kPlum};

Picture Art(const std::string& name);
Image& AddImage(Node& parent, const std::string& name, const std::string& art, const Placement& placement);
Text& AddText(Node& parent, const std::string& name, const std::string& text, const TextStyle& style,
              const Placement& placement);
Button& MakeButton(Image& face);
Button& AddButton(Node& parent, const std::string& name, const std::string& caption,
                  const Placement& placement = Bottom(92).Size(300, 88));
// A plain rectangle with a child "ButtonText"; it needs no pictures.
Button& AddFlatButton(Node& parent, const std::string& name, const std::string& caption, const TextStyle& style,
                      Color color, const Placement& placement);

}  // namespace scoop::sdk::widgets
