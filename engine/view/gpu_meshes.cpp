/*
 * Keeps one OpenGL copy per mesh, found by the mesh's address and refreshed when its version
 * number differs from the one uploaded. Get does the checking and calls Upload, which creates the
 * buffers once and afterwards only refills them. Entries hold weak references, so the cache never
 * keeps a mesh alive; Sweep frees the copies of those that are gone. A current context is needed
 * throughout, including destruction.
 */
#include "engine/view/gpu_meshes.hpp"

#include "engine/render/mesh.hpp"

namespace vex {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

}  // namespace

GpuMeshes::~GpuMeshes() {
  for (auto& [key, entry] : entries_) Release(entry.gpu);
}

void GpuMeshes::Release(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertices) glDeleteBuffers(1, &gpu.vertices);
  if (gpu.indices) glDeleteBuffers(1, &gpu.indices);
  gpu = {};
}

// The pointer stays valid while other meshes are added, but not after a Sweep that drops this
// mesh.
const GpuMesh* GpuMeshes::Get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->VertexCount() == 0 || mesh->IndexCount() == 0) return nullptr;
  Entry& entry = entries_[mesh.get()];
  // A new mesh can be allocated at the address of a dead one and even have the same version. The
  // weak reference tells them apart, and the impossible version forces an upload into the existing
  // buffers.
  if (entry.mesh.lock() != mesh) entry.version = ~std::uint64_t{0};
  if (entry.version != mesh->Version()) {
    Upload(*mesh, entry.gpu);
    entry.version = mesh->Version();
    entry.mesh = mesh;
  }
  return &entry.gpu;
}

void GpuMeshes::Upload(const Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    // The vertex array records the index buffer bound here and, for each attribute, the vertex
    // buffer bound when its pointer is set, so both are bound before the attributes are described.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    // A vertex takes 48 bytes, with its parts at bytes 0, 12, 24 and 32.
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    const auto at = [](int floats) {
      return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats * sizeof(float)));
    };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(6));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(8));
    // A divisor of 1 advances these once per instance instead of per vertex. Their pointers are
    // not set here, so they must be set before drawing.
    for (GLuint a = kInstanceAttribute; a < kInstanceAttribute + 6; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const auto& uv = mesh.Uv();
  const auto& colors = mesh.Colors();
  const std::size_t count = positions.size();
  scratch_.resize(count * kFloatsPerVertex);
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &scratch_[i * kFloatsPerVertex];
    // Optional arrays count only if they match the vertex count; otherwise each vertex gets an up
    // normal, a zero UV and white.
    const Vector3 n = normals.size() == count ? normals[i] : Vector3::Up();
    const Vector2 t = uv.size() == count ? uv[i] : Vector2{};
    const Color c = colors.size() == count ? colors[i] : Color::White();
    const float values[kFloatsPerVertex] = {positions[i].x,
                                            positions[i].y,
                                            positions[i].z,
                                            n.x,
                                            n.y,
                                            n.z,
                                            t.x,
                                            t.y,
                                            c.r,
                                            c.g,
                                            c.b,
                                            c.a};
    std::copy(values, values + kFloatsPerVertex, v);
  }
  indexScratch_.clear();
  gpu.subMeshes.clear();
  // Sub-meshes of 6 and 3 indices become the ranges {0, 6} and {6, 3}. The indices need no
  // shifting because all sub-meshes share one vertex buffer.
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto& indices = mesh.GetTriangles(s);
    gpu.subMeshes.push_back(
        {static_cast<GLsizei>(indexScratch_.size()), static_cast<GLsizei>(indices.size())});
    indexScratch_.insert(indexScratch_.end(), indices.begin(), indices.end());
  }
  // Binding the vertex array also brings back its index buffer, which is why only the vertex
  // buffer is bound by hand.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
               scratch_.data(), mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
               indexScratch_.data(), mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  // Unbound so that a later index buffer binding elsewhere does not alter this mesh's vertex
  // array.
  glBindVertexArray(0);
}

void GpuMeshes::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The key may be a dangling address by now, so only the weak reference is consulted.
    if (it->second.mesh.expired()) {
      Release(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vex
