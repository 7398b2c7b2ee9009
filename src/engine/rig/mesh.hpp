#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/math.hpp"

namespace scoop {

// Shared vertices and the lists of indices that join them into primitives, one list for each part that is drawn on
// its own. Each of a vertex's attributes is either empty or holds one entry for each vertex.
struct Mesh {
    static constexpr int kTextureChannels = 4;

    // How wide an index is stored; the narrow one reaches 65535 vertices.
    enum class IndexFormat { UInt16, UInt32 };
    enum class Topology { Triangles, Quads, Lines, LineStrip, Points };
    struct SubMesh {
        std::vector<std::uint32_t> indices;
        Topology topology = Topology::Triangles;
        bool operator==(const SubMesh&) const = default;
    };

    IndexFormat indexFormat = IndexFormat::UInt16;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::array<std::vector<Vec2>, kTextureChannels> uv;
    std::vector<SubMesh> subMeshes;
    std::vector<Color> colors;
};

}  // namespace scoop
