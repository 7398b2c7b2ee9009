#pragma once

#include "engine/core/node.hpp"
#include "engine/input/pointer.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {

// A debugging aid: put it on anything that takes the pointer, and the log says when that is clicked.
class TestTouch : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { SimpleLog::Log("Clicked " + GetNode().Name()); }
};

}  // namespace scoop
