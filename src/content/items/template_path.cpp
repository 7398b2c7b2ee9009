/*
 * Reads a path string from content, either keeping it as a template's path or loading the picture
 * it names.
 */
#include "content/items/template_path.hpp"

#include <nlohmann/json.hpp>

namespace scoop {

void from_json(const Json& json, TemplatePath& templatePath) { json.get_to(templatePath.path); }

// Loads while the record is being read, whereas a template waits until it is instantiated.
void from_json(const Json& json, Picture& picture) { picture = Picture::Load(json.get<std::string>()); }

}  // namespace scoop
