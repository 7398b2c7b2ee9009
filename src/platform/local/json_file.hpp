#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/settings.hpp"

namespace scoop::platform {

// Passes the JSON object in one of the services' own files to `read`, if the file exists. When it is no object or
// `read` throws, the file is set aside and an error is logged. A file that cannot be read at all throws.
void LoadJsonFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);
// Writes atomically. False, with an error logged, when that fails.
bool SaveJsonFile(const std::filesystem::path& file, const nlohmann::json& json);

// The members of an object as texts: a string as it is, null left out, anything else as JSON. Throws for a text that
// is not a JSON object.
TextMap MembersAsTexts(const std::string& jsonText);

}  // namespace scoop::platform
