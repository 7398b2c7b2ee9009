/*
 * Looks up view functions by resource path and builds node trees from them. Registration objects
 * fill one shared registry, which Find searches by whole path and then by folder; Load turns a
 * miss into an exception.
 */
#include "engine/core/template.hpp"

#include <map>

#include "engine/core/frame_profile.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace scoop {
namespace {

struct Registry {
    std::map<std::string, Template::View, std::less<>> views;
    std::map<std::string, std::function<Template::View(const std::string&)>, std::less<>> folders;
};

Registry& Registered() {
    // Made on first use, because registrations in other files may run before this file's own
    // statics are set up.
    static Registry registry;
    return registry;
}

}  // namespace

Template Template::Find(std::string_view path) {
    // "Prefabs/Utils/Toast" gives the folder "Prefabs/Utils" and the name "Toast". Without a
    // slash, npos + 1 wraps to 0 and the whole path serves as both.
    const std::size_t slash = path.rfind('/');
    const std::string name(path.substr(slash + 1));
    const auto& [views, folders] = Registered();
    if (const auto view = views.find(path); view != views.end()) return {name, view->second};
    if (const auto folder = folders.find(path.substr(0, slash)); folder != folders.end())
        return {name, folder->second(name)};
    return {};
}

Template Template::Load(std::string_view path) {
    Template found = Find(path);
    if (!found) throw DataError(fmt::format("there is no template \"{}\"", path));
    return found;
}

Node& Template::Instantiate(Node* parent) const {
    if (!m_View) throw std::logic_error(fmt::format("the template \"{}\" is empty", m_Name));
    const FrameProfile::Scope building(FrameProfile::Part::Screen);
    return Node::Build(parent, m_Name, m_View);
}

RegisterTemplate::RegisterTemplate(std::string path, Template::View view) {
    // The first registration stays in force; for folders, below, the last one does.
    if (!Registered().views.emplace(path, std::move(view)).second)
        Log::Error("Two templates are registered as \"{}\"", path);
}

RegisterTemplateFolder::RegisterTemplateFolder(std::string folder,
                                               std::function<Template::View(const std::string&)> find) {
    Registered().folders[std::move(folder)] = std::move(find);
}

}  // namespace scoop
