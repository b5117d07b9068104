#pragma once

#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/vector3.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gl_program.hpp"
#include "engine/view/vertex_stream.hpp"

namespace vex {

class Camera;

// Draws the line and trail renderers as strips that face the camera: a line as a quad of its
// width along each pair of its points, a trail the same along the points it laid, fading from
// its newest end to nothing at its oldest; both in their material's colour ("_Color", white
// without one), blended over the world and tested against its depth. All strips are one draw
// call, and their vertices reuse one buffer from frame to frame.
class StripPass {
 public:
  StripPass();
  StripPass(const StripPass&) = delete;
  StripPass& operator=(const StripPass&) = delete;

  void Draw(const Camera& camera, const Matrix4x4& viewProjection, FrameStats& stats);

 private:
  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
  };

  // The quad from `a` to `b`, `width` wide, turned to face the eye; `alphaA` and `alphaB` are
  // the colour's opacity at its two ends.
  void AddSegment(const Vector3& a, const Vector3& b, float width, const Color& color, float alphaA,
                  float alphaB);

  GlProgram program_;
  GLint viewProjection_;          // uniform location
  VertexStream stream_{3, 2, 4};  // position, texture coordinates, colour
  std::vector<Vertex> vertices_;
  Vector3 eye_;
};

}  // namespace vex
