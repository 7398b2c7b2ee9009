/*
 * Parses a bundle's JSON once and builds pictures, sounds and templates from it on request. The
 * three loaders look their entry up with Find, where a missing kind or name gives null and so an
 * empty asset, while an entry that is there but unusable throws DataError. ReadView turns a
 * description and its children into nested views, which do their work later, on the node they are
 * given.
 */
#include "services/bundles/asset_bundle.hpp"

#include <fmt/format.h>

#include "engine/audio/audio.hpp"
#include "engine/core/node.hpp"
#include "engine/core/record_json.hpp"
#include "engine/core/template.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/image.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/text.hpp"
#include "foundation/utils/digest_utils.hpp"

namespace scoop {

namespace {

// The root is read at depth 0, so 33 levels pass and a node at depth 33 throws. The bound keeps
// downloaded data from driving ReadView's recursion without limit.
constexpr int kDeepestTemplate = 32;

struct NodeLook {
    float x = 0, y = 0, width = 0, height = 0;
    std::string picture, text;
    RECORD_FIELDS(x, y, width, height, picture, text)
};

}  // namespace

AssetBundle::AssetBundle(std::string name, std::string_view bytes)
    : m_Name(std::move(name)), m_Contents(std::make_shared<Json>(ParseJson(bytes, m_Name))) {
    if (!m_Contents->is_object()) throw DataError(m_Name + ": a bundle is a JSON object");
}

const Json* AssetBundle::Find(const char* kind, const std::string& name) const {
    const auto assets = m_Contents->find(kind);
    return assets != m_Contents->end() && assets->contains(name) ? &assets->at(name) : nullptr;
}

Picture AssetBundle::LoadPicture(const std::string& name) const {
    const Json* entry = Find("pictures", name);
    if (!entry) return {};
    std::optional<Bitmap> bitmap = Bitmap::Decode(MyUtils::Base64Decode(ReadJsonAs<std::string>(*entry, m_Name)));
    if (!bitmap) throw DataError(fmt::format("{}: \"{}\" is no picture", m_Name, name));
    return Picture::FromBitmap(std::move(*bitmap));
}

AudioClip AssetBundle::LoadSound(const std::string& name) const {
    const Json* entry = Find("sounds", name);
    if (!entry) return {};
    const auto clipName = ReadJsonAs<std::string>(*entry, m_Name);
    // The entry is only a clip's name and the sound comes from the game's own clips, so an unknown
    // name is an error and not an empty clip.
    for (const AudioClip& clip : AudioClip::LoadAll("Sound"))
        if (clip.Name() == clipName) return clip;
    throw DataError(fmt::format("{}: the game has no clip \"{}\"", m_Name, clipName));
}

Template AssetBundle::LoadTemplate(const std::string& name) const {
    const Json* entry = Find("templates", name);
    return entry ? Template(name, ReadView(*entry, 0)) : Template();
}

Template::View AssetBundle::ReadView(const Json& description, int depth) const {
    if (depth > kDeepestTemplate) throw DataError(m_Name + ": a template is nested too deeply");
    if (!description.is_object()) throw DataError(m_Name + ": a template is a JSON object");
    const auto look = ReadJsonAs<NodeLook>(description, m_Name);
    std::vector<Template> children;
    if (const auto list = description.find("children"); list != description.end()) {
        for (const Json& child : *list) {
            Template::View view = ReadView(child, depth + 1);
            children.emplace_back(child.value("name", "Node"), std::move(view));
        }
    }
    // The picture is decoded while the description is read, so a damaged one throws now and not
    // when a node is built. Captures are by value: the view outlives this call and needs nothing
    // from the bundle.
    return [look, children, picture = LoadPicture(look.picture)](Node& node) {
        node.Place(Center(look.x, look.y).Size(look.width, look.height));
        if (picture) node.Add<Image>(picture);
        if (!look.text.empty()) node.Add<Text>(look.text);
        for (const Template& child : children) child.Instantiate(&node);
    };
}

}  // namespace scoop
