#pragma once

#include "sdk/core/inspector/lib_required_data.hpp"

namespace scoop::sdk {

// Covers the screen with a scrolling list of the verdicts, dependencies indented, until its close button is pressed.
void ShowInspectorPanel(const std::vector<LibRequiredDataValidateResult>& results);

}  // namespace scoop::sdk
