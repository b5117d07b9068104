#pragma once

#include <memory>

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/mesh.hpp"

namespace vex {

// Simple shapes for prefab and scene builders, centred on the origin, sizes in metres. Every
// shape has normals (flat on flat faces, smooth on round ones) and UVs in 0..1, and its
// triangles face outwards. Each call makes a new mesh; builders that place many copies of one
// shape share one mesh among their filters.
namespace PrimitiveMeshes {

// A box of the given size along x, y and z; each face has its own four vertices and the whole
// 0..1 UV square.
std::shared_ptr<Mesh> Box(const Vector3& size);
// The same box with every face cut into a grid of cells at most `cell` metres on a side, for a
// body that is dented vertex by vertex.
std::shared_ptr<Mesh> Box(const Vector3& size, float cell);

// A box whose top face may be smaller than its bottom face and moved along z by `topShift`:
// sloping sides, as of a car's cabin with raked glass or a bonnet that falls to the nose. The
// faces are `bottom` (x by z) and `top` (x by z), `height` apart about the origin. The four sides
// are sub-mesh 0, the top and the bottom sub-mesh 1 (the cabin's glass and its roof).
std::shared_ptr<Mesh> TaperedBox(const Vector2& bottom, const Vector2& top, float height,
                                 float topShift = 0.f);

// A flat rectangle in the xz plane facing up (+y), `size.x` wide and `size.y` deep, cut into
// `segments` by `segments` quads (at least 1), so lit or fogged ground shades smoothly.
std::shared_ptr<Mesh> Plane(const Vector2& size, int segments = 1);

// A capped cylinder standing on the y axis, from -height/2 to +height/2, with `sides` faces
// round (at least 3).
std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides = 16);

// A UV sphere: `segments` around (at least 3) and `rings` from pole to pole (at least 2).
std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 8);

// A car wheel: a cylinder turning about the x axis (the axle), `width` across, with a tread
// sub-mesh (0) and a sub-mesh for the two side faces (1), so the tyre and the rim take two
// materials.
std::shared_ptr<Mesh> Wheel(float radius, float width, int sides = 16);

}  // namespace PrimitiveMeshes
}  // namespace vex
