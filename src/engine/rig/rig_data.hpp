#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.hpp"

namespace scoop {

struct RigModel;

// A cheap, shared handle to a cut-out skeleton with its skins and animations (docs/assets.md); false when empty.
class RigData {
public:
    RigData() = default;

    // By resource path. A missing or malformed rig is logged as an error and is empty.
    static RigData Load(std::string_view path);
    // The same without the error for a missing one.
    static RigData Find(std::string_view path);
    // Throws DataError, naming the source and the place.
    static RigData Parse(const Json& json, std::string sourceName);

    explicit operator bool() const { return m_Model != nullptr; }
    bool operator==(const RigData&) const = default;

    const std::string& Path() const;
    bool HasSkin(std::string_view name) const;
    bool HasAnimation(std::string_view name) const;
    // 0 for an unknown name.
    float AnimationLength(std::string_view name) const;
    std::vector<std::string> SkinNames() const;
    const RigModel* Model() const { return m_Model.get(); }

private:
    std::shared_ptr<const RigModel> m_Model;
};

}  // namespace scoop
