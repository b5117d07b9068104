#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/math/matrix4x4.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gl_program.hpp"
#include "engine/view/vertex_stream.hpp"

namespace vex {

class Camera;

// The glare of the lens flares a camera sees: each enabled flare with some brightness is a soft
// round glow with a hot centre and faint rays, added onto the picture at its object's place (a
// directional flare, the sun's, infinitely far along its direction), in its colour. Its size on
// screen follows its brightness, which the game's flare dimmers already lower with distance; the
// scene's fog fades it as it fades the lamp. A flare behind the camera or off the view is left
// out; the glow is depth-tested a little in front of its lamp, so what stands before the lamp
// hides it (the car's own body hides its head lamps from behind) without the lamp hiding it.
// All glows are one draw call.
class LensFlarePass {
 public:
  LensFlarePass();
  LensFlarePass(const LensFlarePass&) = delete;
  LensFlarePass& operator=(const LensFlarePass&) = delete;

  // Draws into the camera's viewport, after the world.
  void Draw(const Camera& camera, const Matrix4x4& viewProjection, FrameStats& stats);

 private:
  struct Vertex {
    float x, y, z;  // clip space, w = 1
    float u, v;
    float r, g, b;  // the flare's colour
    float strength;
  };

  GlProgram program_;
  VertexStream stream_{3, 2, 4};  // position, texture coordinates, colour
  std::vector<Vertex> vertices_;
};

}  // namespace vex
