#pragma once

#include <string>

#include "engine/input/pointer.hpp"

namespace scoop {

// Keeps its node on another one.
class TransformFollower : public Component {
public:
    Ref<Node> m_Target;
    bool isFollow = false;

    // Null stops following.
    void SetFollow(Ref<Node> target);

    void Update() override;
};

// Ties another node's visibility to its own: shown while its own is, or, inverted, while its own is hidden.
class VisibilityLink : public Component {
public:
    VisibilityLink(Node& other, bool inverted) : m_Other(other), m_Inverted(inverted) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Node> m_Other;
    bool m_Inverted;
};

// Offers the triggers of its node's collider to another object.
class Collider2DController : public Component {
public:
    Event<Collider2D&> m_OnTriggerEnter, m_OnTriggerExit;

    void OnTriggerEnter2D(Collider2D& other) override { m_OnTriggerEnter(other); }
    void OnTriggerExit2D(Collider2D& other) override { m_OnTriggerExit(other); }
};

// Offers presses on its node to another object.
class InteractController : public Component, public PressHandler {
public:
    Event<const PointerEvent&> m_OnPointerDown, m_OnPointerUp;

    void OnPointerDown(const PointerEvent& event) override { m_OnPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { m_OnPointerUp(event); }
};

// Notes the end of an animation in the debug log.
class AnimObserver : public Component {
public:
    void AlertObservers(const std::string& message) const;
};

// Leaves its node active only in test mode.
class UITest : public Component {
public:
    void Awake() override;
};

}  // namespace scoop
