#pragma once

#include <concepts>
#include <string>

#include "engine/core/named_enum.hpp"
#include "engine/core/node.hpp"
#include "engine/render/layout_mark.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/text.hpp"

// The palette, the text styles, and the small types that the kit's functions take.
namespace scoop::kit {

inline constexpr Color kPlum = Color::Hex(0x5b3442);
inline constexpr Color kMauve = Color::Hex(0x96697a);
inline constexpr Color kPink = Color::Hex(0xffa3c2);
inline constexpr Color kBerry = Color::Hex(0xff4d6d);
inline constexpr Color kMint = Color::Hex(0x8fe0c8);
inline constexpr Color kGreen = Color::Hex(0x2f9e76);
inline constexpr Color kSky = Color::Hex(0x8fd0ff);
inline constexpr Color kLilac = Color::Hex(0xc9b3ff);
inline constexpr Color kButter = Color::Hex(0xffe27a);
inline constexpr Color kCream = Color::Hex(0xfff0bd);
inline constexpr Color kChocolate = Color::Hex(0x7d4634);

// The colours in which buttons, cards, pills and bars come. Green confirms, gold is money and rewards, berry is live
// and alerts, sky is advertisements.
NAMED_ENUM(Tone, Green, Plain, Berry, Gold, Sky, Lilac, Pink, Grey);

// Plum, for light panels.
inline constexpr TextStyle kBody{.size = 28, .color = kPlum};
inline constexpr TextStyle kSmall{.size = 22, .color = kMauve};
inline constexpr TextStyle kHeading{.size = 36, .color = kPlum};
// Outlined, for pictures and the dimmed backdrop.
inline constexpr TextStyle kOutlined{.size = 30, .outline = 4, .outlineColor = kPlum};
inline constexpr TextStyle kTitle{.size = 40, .outline = 5, .outlineColor = kPlum};
inline constexpr TextStyle kAmount{.size = 48, .color = kButter, .outline = 5, .outlineColor = kPlum, .wrap = false};

// One line that reads well on a button or a pill of that tone.
TextStyle TextOn(Tone tone, float size);

// The header takes this much of the screen's top: settings on the left, gold on the right.
inline constexpr float kHeaderHeight = 104;

// A node, or a component standing for its node.
class NodeArg {
public:
    NodeArg(Node& node) : m_Node(node) {}
    NodeArg(const Component& component) : m_Node(component.GetNode()) {}
    template <class T>
    NodeArg(const Ref<T>& handle) : NodeArg(*handle) {}

    Node& operator*() const { return m_Node; }
    Node* operator->() const { return &m_Node; }

private:
    Node& m_Node;
};

// A picture, its resource path, or the bare name of one in "Images/Kit". An empty one is left for the rules to set.
struct Art {
    Art() = default;
    Art(Picture shown) : picture(std::move(shown)) {}
    Art(const std::string& name);
    Art(const char* name) : Art(std::string(name)) {}
    // One of the kit's pictures that come in every tone: "button", "round", "card", "pill" or "bar".
    static Art Toned(const std::string& family, Tone tone);

    Picture picture;
};

// What a label says: a plain text, or one made by Loc.
struct Caption {
    Caption(std::string plain = {}) : text(std::move(plain)) {}
    Caption(const char* plain) : text(plain) {}

    std::string text;
    std::string term;
};

// A text that is translated whenever its label is enabled or the language changes: Loc("Common/claim", "Claim"). Not
// for labels that the rules write to.
Caption Loc(std::string term, std::string english);

// What a control does: a lambda, or {component, &Class::Method}, which does nothing once the component is gone.
struct Handler {
    Handler() = default;
    template <std::invocable Function>
    Handler(Function function) : action(std::move(function)) {}
    template <class Owner, class Class, class Result>
    Handler(Owner& owner, Result (Class::*method)()) : action(owner.Guard([&owner, method] { (owner.*method)(); })) {}

    Action action;
};

// Deactivates what was just built and hands it on: popup.m_Lock = kit::Hidden(kit::Lock(cell)).
template <class T>
T& Hidden(T& built) {
    NodeArg(built)->SetActive(false);
    return built;
}

// Marks what was just built as lying over the rest on purpose, or as a picture that tells the player something, for
// checks of the layout (engine/render/layout_mark.hpp).
template <class T>
T& Marked(T& built, LayoutRole role) {
    Node& node = *NodeArg(built);
    if (auto* mark = node.Get<LayoutMark>())
        mark->role = role;
    else
        node.Add<LayoutMark>(role);
    return built;
}
template <class T>
T& Overlay(T& built) {
    return Marked(built, LayoutRole::Overlay);
}
template <class T>
T& Content(T& built) {
    return Marked(built, LayoutRole::Content);
}

}  // namespace scoop::kit
