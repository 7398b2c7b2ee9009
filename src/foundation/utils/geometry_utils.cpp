/*
 * Calculates curve points, angles and single-frame turns in the plane, and copies mesh data. The
 * LookToTarget2D overloads differ only in their parameters and build on one another: the one that
 * takes a tangent angle converts radians to degrees, and the turning and limited forms call the
 * simpler ones.
 */
#include "foundation/utils/geometry_utils.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace scoop::MyUtils {

Vec2 Bezier(float t, Vec2 p1, Vec2 p2, Vec2 p3) {
    t = Clamp01(t);
    return Lerp(Lerp(p1, p2, t), Lerp(p2, p3, t), t);
}

Vec2 RotateVector2(Vec2 vector, float degrees) { return Affine::From(Vec2(0), degrees).ApplyToVector(vector); }

float LookToTarget2D(Vec2 direction, float percent) {
    return LookToTarget2D(std::atan2(direction.y, direction.x), percent);
}

float LookToTarget2D(float tangentRadians, float percent) { return Degrees(tangentRadians) * percent; }

float LookToTarget2D(Vec2 direction, Vec2 ownDirection) {
    const float lengths = Length(direction) * Length(ownDirection);
    // A vector of almost no length has no direction, and dividing by it would give no usable
    // angle.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    return Degrees(std::acos(std::clamp(glm::dot(direction, ownDirection) / lengths, -1.0f, 1.0f)));
}

float LookToTarget2D(Vec2 direction, float angleLimit, float ownRotation) {
    // A linear blend of two rotations is a blend of the unit vectors at half their angles.
    const float turn = std::remainder(LookToTarget2D(direction, 1.0f) - ownRotation, 360.0f);
    const Vec2 start(1, 0);
    // The remainder keeps the turn within -180..180, so from 170 to -170 it is 20 and not -340.
    // Half of it is at most 90 degrees from the start vector, so the blend cannot shrink to zero
    // length.
    const Vec2 blend = Lerp(start, RotateVector2(start, turn / 2), Clamp01(Time::Delta() * Radians(angleLimit)));
    // The factor 2 undoes the halving: a full blend for a turn of 90 lies at 45 degrees and gives
    // 90 again.
    return ownRotation + LookToTarget2D(blend, 2.0f);
}

float LookToTarget2D(Vec2 direction, Vec2 ownDirection, Vec2 targetPosition, Vec2 ownPosition, float angleLimit) {
    const float angle = std::min(LookToTarget2D(direction, ownDirection), angleLimit);
    Log::Info("Angle: {}", angle);
    return targetPosition.y > ownPosition.y ? -angle : angle;
}

void CopyTo(const Mesh& source, Mesh& destination) {
    destination.indexFormat = source.indexFormat;
    destination.vertices = source.vertices;
    destination.normals = source.normals;
    destination.uv[0] = source.uv[0];
    // The first sub-mesh must exist for the assignment below, and for the begin() + 1 further
    // down.
    if (destination.subMeshes.empty()) destination.subMeshes.emplace_back();
    destination.subMeshes[0] = source.subMeshes.empty() ? Mesh::SubMesh{} : source.subMeshes[0];
    destination.colors = source.colors;

    // What was not copied is kept only while it still fits the new vertices.
    const std::size_t count = destination.vertices.size();
    for (auto channel = destination.uv.begin() + 1; channel != destination.uv.end(); ++channel)
        if (channel->size() != count) channel->clear();
    // Indices count from 0, so with 4 vertices an index of 4 is already out of reach.
    const auto reachesBeyond = [&](const Mesh::SubMesh& part) {
        return std::ranges::any_of(part.indices, [&](std::uint32_t index) { return index >= count; });
    };
    auto& parts = destination.subMeshes;
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(), reachesBeyond), parts.end());
}

}  // namespace scoop::MyUtils
