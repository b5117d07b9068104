#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vex {

class Mesh;

// One mesh in OpenGL buffers: interleaved vertices (position, normal, UV, colour) and every
// sub-mesh's indices one after the other.
struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  struct Range {
    GLsizei first = 0;  // index of the first index
    GLsizei count = 0;
  };
  std::vector<Range> subMeshes;
};

// The OpenGL copies of the meshes drawn, uploaded on first use and again when the mesh changes
// (the tyre marks every frame they grow); copies of meshes nobody holds are let go by Sweep.
// Every copy's vertex array also reads per-instance values (attributes 4..9) from the buffer
// bound by the scene pass, so one draw places many copies of the mesh.
class GpuMeshes {
 public:
  static constexpr GLuint kInstanceAttribute = 4;

  GpuMeshes() = default;
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  // nullptr for a mesh with nothing to draw.
  const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<Mesh> mesh;
    std::uint64_t version = ~std::uint64_t{0};
    GpuMesh gpu;
  };
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Release(GpuMesh& gpu);

  std::unordered_map<const Mesh*, Entry> entries_;
  std::vector<float> scratch_;
  std::vector<std::uint32_t> indexScratch_;
};

}  // namespace vex
