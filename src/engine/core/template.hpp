#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"

namespace scoop {

// A recipe for a tree of nodes: a view function and the name that its root gets. A field that holds a cell or an effect
// to be copied is a Template. An empty one is false.
class Template {
public:
    using View = std::function<void(Node& root)>;

    Template() = default;
    Template(std::string name, View view) : m_Name(std::move(name)), m_View(std::move(view)) {}

    // The template registered under a resource path, named after the path's last word; empty if there is none.
    static Template Find(std::string_view path);
    // Throws, naming the path, if there is none.
    static Template Load(std::string_view path);

    explicit operator bool() const { return static_cast<bool>(m_View); }
    const std::string& Name() const { return m_Name; }

    Node& Instantiate(Node* parent = nullptr) const;
    // Gives the root's component of that class, and throws if it has none.
    template <class T>
    T& Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Require<T>();
    }

private:
    std::string m_Name;
    View m_View;
};

// Registers a view from the file that defines it:
//
//     const RegisterTemplate kToast("Prefabs/Utils/Toast", BuildToast);
struct RegisterTemplate {
    RegisterTemplate(std::string path, Template::View view);
};

// Registers all templates directly below a folder ("Prefabs/Food") at once, for those that content describes. The
// function is given the path's last word and returns its view, or an empty one for a name that it does not know.
struct RegisterTemplateFolder {
    RegisterTemplateFolder(std::string folder, std::function<Template::View(const std::string& name)> find);
};

}  // namespace scoop
