#pragma once

#include "engine/core/math.hpp"
#include "engine/rig/mesh.hpp"

// Curves and angles in the plane. Rotations are degrees, counter-clockwise.
namespace scoop::MyUtils {

// The quadratic curve from p1 to p3, with t clamped to 0..1.
Vec2 Bezier(float t, Vec2 p1, Vec2 p2, Vec2 p3);
Vec2 RotateVector2(Vec2 vector, float degrees);

// That share of the direction's angle.
float LookToTarget2D(Vec2 direction, float percent);
float LookToTarget2D(float tangentRadians, float percent);
// The unsigned angle between the two.
float LookToTarget2D(Vec2 direction, Vec2 ownDirection);
// One frame's turn from the own rotation toward the direction.
float LookToTarget2D(Vec2 direction, float angleLimit, float ownRotation);
// The angle between the directions up to the limit, clockwise when the target is higher.
float LookToTarget2D(Vec2 direction, Vec2 ownDirection, Vec2 targetPosition, Vec2 ownPosition, float angleLimit);

// Gives the destination the source's index format, vertices, normals, first texture channel, first sub-mesh and
// colours. Its other channels and sub-meshes stay only while they still fit the new vertices.
void CopyTo(const Mesh& source, Mesh& destination);

inline double MaxDouble(double a, double b) { return a >= b ? a : b; }
inline double AbsDouble(double x) { return x < 0 ? -x : x; }

}  // namespace scoop::MyUtils
