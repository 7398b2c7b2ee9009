#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

// The invisible area around a mouth, which tells when the finger comes and goes.
class PointerEventManager : public Component, public HoverHandler {
public:
    Event<> m_OnEnterArea, m_OnExitArea;

    void OnPointerEnter(const PointerEvent&) override { m_OnEnterArea(); }
    void OnPointerExit(const PointerEvent&) override { m_OnExitArea(); }
};

}  // namespace scoop
