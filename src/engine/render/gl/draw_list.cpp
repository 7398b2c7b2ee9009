#include "engine/render/gl/draw_list.hpp"

#include <glm/glm.hpp>

namespace scoop {

PackedColor Premultiply(const Color& color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? std::lround(Clamp01(value) * 255) : 0);
    };
    const float alpha = Clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

void DrawList::Reset(Vec2 size) {
    m_Vertices.clear();
    m_BatchCount = 0;
    m_LastBatch.fill(0);
    m_CellsPerPixel = Vec2(kGridSide) / glm::max(size, Vec2(1));
}

void DrawList::Add(const Polygon& polygon, const Material& material, PackedColor color, Vec2 maskOffset, bool reduced) {
    Batch& batch = BatchFor(material, polygon.Bounds());
    batch.reduced |= reduced;
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const Corner& corner : polygon.Corners()) m_Vertices.push_back({corner, corner.position + maskOffset, color});
    for (std::uint32_t last = first + 2; last < m_Vertices.size(); ++last) {
        for (std::uint32_t index : {first, last - 1, last}) batch.indices.push_back(index);
    }
}

DrawList::Batch& DrawList::BatchFor(const Material& material, const Rect& bounds) {
    const auto cellAt = [&](Vec2 point) {
        return glm::ivec2(glm::clamp(point * m_CellsPerPixel, 0.0f, kGridSide - 1.0f));
    };
    const glm::ivec2 low = cellAt(bounds.min);
    const glm::ivec2 high = cellAt(bounds.max);
    const auto row = [&](int y) { return std::span(m_LastBatch).subspan(y * kGridSide + low.x, high.x - low.x + 1); };

    std::uint16_t index = 0;
    for (int y = low.y; y <= high.y; ++y)
        for (std::uint16_t last : row(y)) index = std::max(index, last);
    while (index < m_BatchCount && m_Batches[index].material != material) ++index;
    for (int y = low.y; y <= high.y; ++y) std::ranges::fill(row(y), index);

    if (index == m_BatchCount) {
        if (++m_BatchCount > m_Batches.size()) m_Batches.emplace_back();
        m_Batches[index].material = material;
        m_Batches[index].reduced = false;
        m_Batches[index].indices.clear();
    }
    return m_Batches[index];
}

}  // namespace scoop
