/*
 * Adds, under a null owner, a handler that logs the value; Destroy clears it along with the rest.
 */
#include "sdk/core/base_action.hpp"

#include "engine/core/log.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {

BooleanAction::BooleanAction() {
    Add(nullptr, [](bool value) { Log::Info("Action invoked with {}", FlagText(value)); });
}

IntAction::IntAction() {
    Add(nullptr, [](int value) { Log::Info("Action invoked with {}", value); });
}

}  // namespace scoop::sdk
