#pragma once

#include <string>

#include "engine/core/resources.hpp"
#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// A template that a record names by its resource path. It is looked up when it is used, so its view may read the
// content in turn. False when the record names none.
struct TemplatePath {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    Node& Instantiate(Node* parent = nullptr) const { return Template::Load(path).Instantiate(parent); }
    template <class T>
    T& Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Require<T>();
    }
};

// In content both are written as their paths.
void from_json(const Json& json, TemplatePath& templatePath);
void from_json(const Json& json, Picture& picture);

}  // namespace scoop
