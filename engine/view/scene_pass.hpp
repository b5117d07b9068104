#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/math/matrix4x4.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gl_program.hpp"
#include "engine/view/lens_flare_pass.hpp"
#include "engine/view/sky_pass.hpp"
#include "engine/view/strip_pass.hpp"
#include "engine/view/vertex_stream.hpp"
#include "engine/view/world_text_pass.hpp"

namespace vex {

class Camera;
class FontAtlas;
class Light;
class GpuMeshes;
class GpuTextures;
struct GpuMesh;

// Draws the world for every enabled camera, in depth order, each in its viewport after its
// clear (to the skybox's sky, else its background colour): mesh renderers with their materials
// (colour, texture, emission, a lamp's glow strength "_EmissionStrength" and the opacity
// "_Opacity" fades them by; transparent ones after the opaque ones, far to near), lit forward by
// up to eight lights (the suns first, then the lamps nearest the camera) with the scene's ambient
// light and fog, and bent by the world-bend values "_HorizontalBend" and "_VerticalBend" (what is
// far from the eye moves aside and down by the square of its distance, so the straight road seems
// to curve), then particles as camera-facing quads, line and trail renderers as strips, the texts
// that stand in the world, and last the glow of the lens flares. Renderers of the same mesh,
// sub-mesh, texture and kind of material draw as one instanced call, each with its own matrix,
// colour and emission, so a road of many cars costs a few calls.
class ScenePass {
 public:
  static constexpr int kMaxLights = 8;

  ScenePass(GpuMeshes& meshes, GpuTextures& textures, const FontAtlas& font);
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  void Render(int width, int height, FrameStats& stats);

 private:
  struct Item {
    bool transparent = false;
    bool lit = true;
    GLuint texture = 0;
    const GpuMesh* mesh = nullptr;
    int subMesh = 0;
    float distance = 0;  // from the camera, for transparent ones
    float instance[24];  // model matrix, colour, emission
  };
  struct ParticleVertex {
    float x, y, z, u, v, r, g, b, a;
  };

  void DrawCamera(const Camera& camera, int width, int height, FrameStats& stats);
  void Collect(const Camera& camera);
  void SetLighting(const GlProgram& program, const Camera& camera);
  // With `sky`, draws the sky behind the opaque items.
  void DrawItems(const Matrix4x4& viewProjection, const Camera& camera, const SkyPass::Colours* sky,
                 FrameStats& stats);
  void DrawParticles(const Camera& camera, const Matrix4x4& viewProjection, FrameStats& stats);

  GpuMeshes& meshes_;
  GpuTextures& textures_;
  GlProgram lit_;
  GlProgram particles_;
  SkyPass sky_;
  StripPass strips_;
  WorldTextPass texts_;
  LensFlarePass flares_;
  GLuint instanceBuffer_ = 0;
  VertexStream particleStream_{3, 2, 4};  // position, texture coordinates, colour
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;
  std::vector<float> instances_;
  std::vector<ParticleVertex> particleVertices_;
  std::vector<const Light*> lights_;
};

}  // namespace vex
