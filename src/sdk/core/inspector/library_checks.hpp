#pragma once

#include "sdk/core/inspector/lib_required_data.hpp"

namespace scoop::sdk {

// Judges a library and its dependencies against the application's Android classes. It never throws: an error inside a
// check is logged, and makes that library invalid.
LibRequiredDataValidateResult validateRequireLib(const LibRequiredData& lib);

// A flag as the inspector's log spells it.
inline const char* TruthText(bool flag) { return flag ? "True" : "False"; }

}  // namespace scoop::sdk
