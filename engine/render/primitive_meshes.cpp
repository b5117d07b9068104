/*
 * Builds meshes for simple solids by computing corner positions, normals and texture coordinates
 * directly. A shape function makes a local MeshBuilder, adds vertices to it, joins their indices
 * into triangles and has Build copy the result into a new mesh, so nothing is shared between
 * calls. Flat faces go through AddFace or AddGridFace, and the cylinder and the wheel share
 * AddCylinder. Vertices must be added before the triangles that use them, because the builder
 * reads their positions and normals to settle the winding.
 */
#include "engine/render/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/mathf.hpp"

namespace vex {
namespace {

constexpr float kTau = 2 * Mathf::kPi;

// Collects vertices and triangles, then fills a mesh. A triangle is stored in the winding the
// mesh treats as its front, (b - a) x (c - a) along its vertices' normals, whatever order the
// shape code lists its corners in.
class MeshBuilder {
 public:
  // Returns the new vertex's index for use in Triangle and Quad. Vertices are not merged: corners
  // that share a position but need different normals or UVs are added separately, which keeps hard
  // edges hard.
  std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }

  // The three indices must already have been returned by Add, and subMesh must not be negative.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int subMesh = 0) {
    const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The summed normals stand for the outward side. If the cross product points against them,
    // swapping two corners reverses the winding. A triangle with no area gives 0 and keeps its
    // order.
    if (Vector3::Dot(face, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(b, c);
    // Sub-meshes come into being on first use; using 1 before 0 leaves 0 present but empty.
    if (static_cast<std::size_t>(subMesh) >= triangles_.size()) triangles_.resize(subMesh + 1);
    triangles_[subMesh].insert(triangles_[subMesh].end(), {a, b, c});
  }

  // The corners must follow one another round the outline, because the quad is split along the a-c
  // diagonal. With the corners in a crossed order the two triangles would overlap.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, int subMesh = 0) {
    Triangle(a, b, c, subMesh);
    Triangle(a, c, d, subMesh);
  }

  std::shared_ptr<Mesh> Build(const char* name) const {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUv(uv_);
    mesh->SetSubMeshCount(static_cast<int>(triangles_.size()));
    for (std::size_t s = 0; s < triangles_.size(); ++s) {
      mesh->SetTriangles(std::span<const std::uint32_t>(triangles_[s]), static_cast<int>(s), false);
    }
    // Done once, after the vertices and every sub-mesh are in place.
    mesh->RecalculateBounds();
    return mesh;
  }

 private:
  // The three vertex arrays run in parallel: index i in each describes the same vertex, so they
  // may only grow together, through Add.
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  // Outer index: sub-mesh. Inner lists: vertex indices, three to a triangle.
  std::vector<std::vector<std::uint32_t>> triangles_;
};

// A flat face from its centre and the two half-edges spanning it; it faces along `normal`.
void AddFace(MeshBuilder& builder, const Vector3& centre, const Vector3& normal,
             const Vector3& halfRight, const Vector3& halfUp) {
  const auto a = builder.Add(centre - halfRight - halfUp, normal, {0, 0});
  const auto b = builder.Add(centre - halfRight + halfUp, normal, {0, 1});
  const auto c = builder.Add(centre + halfRight + halfUp, normal, {1, 1});
  const auto d = builder.Add(centre + halfRight - halfUp, normal, {1, 0});
  builder.Quad(a, b, c, d);
}

// The same face cut into `across` by `up` quads.
void AddGridFace(MeshBuilder& builder, const Vector3& centre, const Vector3& normal,
                 const Vector3& halfRight, const Vector3& halfUp, int across, int up) {
  // The first corner is added outside the loops to learn its index, from which `at` counts; the
  // loops then skip it. This lets the grid start at any point in a builder that already holds
  // other faces.
  const auto first = builder.Add(centre - halfRight - halfUp, normal, {0, 0});
  for (int row = 0; row <= up; ++row) {
    for (int column = 0; column <= across; ++column) {
      if (row == 0 && column == 0) continue;
      const float u = static_cast<float>(column) / static_cast<float>(across);
      const float v = static_cast<float>(row) / static_cast<float>(up);
      // Maps u and v from 0..1 to -1..1, so the grid spans the face from one edge to the other: u
      // = 0.25 lands half of halfRight short of the centre.
      builder.Add(centre + halfRight * (2.f * u - 1.f) + halfUp * (2.f * v - 1.f), normal, {u, v});
    }
  }
  // Rows hold across + 1 vertices, one more than the quads. With across = 2, the vertex at column
  // 1, row 1 is first + 1 * 3 + 1 = first + 4.
  const auto at = [&](int column, int row) {
    return first + static_cast<std::uint32_t>(row * (across + 1) + column);
  };
  for (int row = 0; row < up; ++row) {
    for (int column = 0; column < across; ++column) {
      builder.Quad(at(column, row), at(column, row + 1), at(column + 1, row + 1),
                   at(column + 1, row));
    }
  }
}

int Cuts(float length, float cell) {
  return std::max(1, static_cast<int>(std::ceil(length / cell - 1e-4f)));
}

// The round side and both caps of a cylinder about an axis. `out(angle)` is the unit direction
// away from the axis at an angle in radians; `axis` is the unit axis and the caps sit at
// ±halfLength along it. The side goes in sub-mesh `sideMesh`, the caps in `capMesh`.
template <class Out>
void AddCylinder(MeshBuilder& builder, float radius, float halfLength, const Vector3& axis,
                 int sides, Out out, int sideMesh, int capMesh) {
  sides = std::max(sides, 3);
  // The side: the seam repeats its vertices so the texture wraps once without a jump.
  std::uint32_t previousLow = 0, previousHigh = 0;
  // Runs to i == sides inclusive: the last pair of vertices sits where the first does, but with u
  // = 1 instead of 0. With 16 sides this adds 34 vertices for 16 quads.
  for (int i = 0; i <= sides; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sides);
    const Vector3 direction = out(t * kTau);
    // The normal is the radial direction itself, shared by the quads on both sides of the vertex,
    // which is what makes the side shade as round.
    const auto low = builder.Add(direction * radius - axis * halfLength, direction, {t, 0});
    const auto high = builder.Add(direction * radius + axis * halfLength, direction, {t, 1});
    if (i > 0) builder.Quad(previousLow, previousHigh, high, low, sideMesh);
    previousLow = low;
    previousHigh = high;
  }
  // The caps: a fan round a centre vertex, the disc mapped into the UV square.
  for (const float end : {-1.0f, 1.0f}) {
    // The caps need rim vertices of their own, since their normals run along the axis while the
    // side's run outwards.
    const Vector3 normal = axis * end;
    const auto centre = builder.Add(normal * halfLength, normal, {0.5f, 0.5f});
    std::uint32_t previous = 0;
    for (int i = 0; i <= sides; ++i) {
      const float angle = static_cast<float>(i) / static_cast<float>(sides) * kTau;
      const Vector3 direction = out(angle);
      const auto rim = builder.Add(direction * radius + normal * halfLength, normal,
                                   {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
      // Both caps list their corners in the same order although they face opposite ways;
      // Triangle's winding check turns round the one that needs it.
      if (i > 0) builder.Triangle(centre, previous, rim, capMesh);
      previous = rim;
    }
  }
}

}  // namespace

namespace PrimitiveMeshes {

// Passes half-edges whose cross product, halfUp x halfRight, points along the face normal, so the
// texture is not mirrored on any side. The result has 24 vertices and 12 triangles.
std::shared_ptr<Mesh> Box(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  MeshBuilder builder;
  AddFace(builder, {h.x, 0, 0}, Vector3::Right(), {0, 0, h.z}, {0, h.y, 0});
  AddFace(builder, {-h.x, 0, 0}, Vector3::Left(), {0, 0, -h.z}, {0, h.y, 0});
  AddFace(builder, {0, h.y, 0}, Vector3::Up(), {h.x, 0, 0}, {0, 0, h.z});
  AddFace(builder, {0, -h.y, 0}, Vector3::Down(), {h.x, 0, 0}, {0, 0, -h.z});
  AddFace(builder, {0, 0, h.z}, Vector3::Forward(), {-h.x, 0, 0}, {0, h.y, 0});
  AddFace(builder, {0, 0, -h.z}, Vector3::Back(), {h.x, 0, 0}, {0, h.y, 0});
  return builder.Build("Box");
}

// Cuts are worked out per axis, not per face, so the grids of two adjoining faces meet point for
// point along their common edge. Size (2, 1, 4) with cell 0.5 gives 4, 2 and 8 cuts, and the +x
// face becomes 8 by 2 quads. A point on an edge exists once per face, so code that moves vertices
// must move the copies alike to keep the box closed.
std::shared_ptr<Mesh> Box(const Vector3& size, float cell) {
  const Vector3 h = size * 0.5f;
  const int x = Cuts(size.x, cell);
  const int y = Cuts(size.y, cell);
  const int z = Cuts(size.z, cell);
  MeshBuilder builder;
  AddGridFace(builder, {h.x, 0, 0}, Vector3::Right(), {0, 0, h.z}, {0, h.y, 0}, z, y);
  AddGridFace(builder, {-h.x, 0, 0}, Vector3::Left(), {0, 0, -h.z}, {0, h.y, 0}, z, y);
  AddGridFace(builder, {0, h.y, 0}, Vector3::Up(), {h.x, 0, 0}, {0, 0, h.z}, x, z);
  AddGridFace(builder, {0, -h.y, 0}, Vector3::Down(), {h.x, 0, 0}, {0, 0, -h.z}, x, z);
  AddGridFace(builder, {0, 0, h.z}, Vector3::Forward(), {-h.x, 0, 0}, {0, h.y, 0}, x, y);
  AddGridFace(builder, {0, 0, -h.z}, Vector3::Back(), {h.x, 0, 0}, {0, h.y, 0}, x, y);
  return builder.Build("Box");
}

std::shared_ptr<Mesh> TaperedBox(const Vector2& bottom, const Vector2& top, float height,
                                 float topShift) {
  const float y = height * 0.5f;
  // Both corner lists go round in the same order, starting at -x, -z, so low[i] lies under high[i]
  // and neighbours in the list share an edge.
  const Vector3 low[4] = {{-bottom.x / 2, -y, -bottom.y / 2},
                          {bottom.x / 2, -y, -bottom.y / 2},
                          {bottom.x / 2, -y, bottom.y / 2},
                          {-bottom.x / 2, -y, bottom.y / 2}};
  const Vector3 high[4] = {{-top.x / 2, y, topShift - top.y / 2},
                           {top.x / 2, y, topShift - top.y / 2},
                           {top.x / 2, y, topShift + top.y / 2},
                           {-top.x / 2, y, topShift + top.y / 2}};
  MeshBuilder builder;
  // A flat quad facing away from the middle of the shape.
  const auto face = [&builder](const Vector3& a, const Vector3& b, const Vector3& c,
                               const Vector3& d, int subMesh) {
    // Three corners are enough for the normal because the top and bottom edges of a side are
    // parallel, which makes the quad flat. The top needs a width and depth above zero, or these
    // three corners fall in one line.
    Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    // Uses the origin as the inside point: a normal pointing back towards it is turned round. This
    // needs the origin within the shape, so topShift must stay smaller in size than (bottom.y +
    // top.y) / 2; depths of 2 and 1 allow less than 1.5.
    if (Vector3::Dot(normal, (a + b + c + d) * 0.25f) < 0) normal = normal * -1.f;
    // C++ leaves the order of these four Add calls open, so vertex numbering within a face may
    // differ between compilers; each index still reaches its own corner.
    builder.Quad(builder.Add(a, normal, {0, 0}), builder.Add(b, normal, {0, 1}),
                 builder.Add(c, normal, {1, 1}), builder.Add(d, normal, {1, 0}), subMesh);
  };
  for (int i = 0; i < 4; ++i) {
    // Wraps round so that the fourth side joins corner 3 back to corner 0.
    const int j = (i + 1) % 4;
    face(low[i], high[i], high[j], low[j], 0);
  }
  face(high[0], high[1], high[2], high[3], 1);
  face(low[0], low[3], low[2], low[1], 1);
  return builder.Build("TaperedBox");
}

std::shared_ptr<Mesh> Plane(const Vector2& size, int segments) {
  segments = std::max(segments, 1);
  MeshBuilder builder;
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int z = 0; z <= segments; ++z) {
    for (int x = 0; x <= segments; ++x) {
      const Vector2 uv{static_cast<float>(x) / static_cast<float>(segments),
                       static_cast<float>(z) / static_cast<float>(segments)};
      builder.Add({(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, Vector3::Up(), uv);
    }
  }
  for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(segments); ++z) {
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(segments); ++x) {
      // Vertices were added row by row along x. With 2 segments a row holds 3, so the quad at x =
      // 1, z = 1 starts at 4 and uses 4, 7, 8 and 5.
      const std::uint32_t a = z * row + x;
      builder.Quad(a, a + row, a + row + 1, a + 1);
    }
  }
  return builder.Build("Plane");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides) {
  MeshBuilder builder;
  AddCylinder(
      builder, radius, height * 0.5f, Vector3::Up(), sides,
      [](float angle) {
        return Vector3{std::cos(angle), 0, std::sin(angle)};
      },
      0, 0);
  return builder.Build("Cylinder");
}

// Lays out rings + 1 rows of segments + 1 vertices. The last column repeats the first with u = 1,
// and a pole is a whole row of vertices at one point, each with its own u. The defaults of 16 and
// 8 give 153 vertices and 224 triangles.
std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  MeshBuilder builder;
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float polar = v * Mathf::kPi;  // 0 at the top pole
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float azimuth = u * kTau;
      const Vector3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                           std::sin(polar) * std::sin(azimuth)};
      // On a sphere about the origin the unit normal scaled by the radius is the position. v is
      // flipped so that the texture's v = 1 is at the top pole.
      builder.Add(normal * radius, normal, {u, 1 - v});
    }
  }
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // a and b lie on the upper row, d and c below them. In the first ring a and b meet at the
      // pole, in the last ring c and d do.
      const std::uint32_t a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
      // The quads touching a pole have two corners at the pole: one triangle each.
      if (r != 0) builder.Triangle(a, b, c);
      if (r + 1 != static_cast<std::uint32_t>(rings)) builder.Triangle(a, c, d);
    }
  }
  return builder.Build("Sphere");
}

// The axis is x here, so the directions must lie in the yz plane; AddCylinder relies on `out`
// being at right angles to `axis`.
std::shared_ptr<Mesh> Wheel(float radius, float width, int sides) {
  MeshBuilder builder;
  AddCylinder(
      builder, radius, width * 0.5f, Vector3::Right(), sides,
      [](float angle) {
        return Vector3{0, std::cos(angle), std::sin(angle)};
      },
      0, 1);
  return builder.Build("Wheel");
}

}  // namespace PrimitiveMeshes
}  // namespace vex
