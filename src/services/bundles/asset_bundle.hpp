#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// A downloaded pack of assets. It is a JSON object and holds data only; its names are keys and never become paths.
//
//     {"pictures":  {"cone": "<a PNG or JPEG file in base 64>"},
//      "sounds":    {"tap": "<the name of one of the game's clips>"},
//      "templates": {"Poster": {"width": 300, "height": 400, "picture": "cone",
//                               "children": [{"name": "Title", "y": 150, "text": "New!"}]}}}
class AssetBundle {
public:
    // Throws DataError, beginning with the bundle's name, for bytes that are no bundle.
    AssetBundle(std::string name, std::string_view bytes);

    const std::string& Name() const { return m_Name; }
    // Each is empty when the bundle has no such asset, and throws DataError for a damaged one.
    Picture LoadPicture(const std::string& name) const;
    AudioClip LoadSound(const std::string& name) const;
    Template LoadTemplate(const std::string& name) const;

private:
    const Json* Find(const char* kind, const std::string& name) const;
    Template::View ReadView(const Json& description, int depth) const;

    std::string m_Name;
    std::shared_ptr<const Json> m_Contents;
};

}  // namespace scoop
