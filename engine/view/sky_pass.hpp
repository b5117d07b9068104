#pragma once

#include <epoxy/gl.h>

#include "engine/math/color.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gl_program.hpp"

namespace vex {

class Camera;
class Material;

// The sky behind the world for a camera that clears to it: a gradient over the view from the
// ground colour below the horizon through the horizon colour up to the zenith colour, as one
// full-screen triangle at the far plane, depth-tested and leaving the depth alone, so that drawn
// after the opaque world it colours only the pixels the world leaves.
class SkyPass {
 public:
  struct Colours {
    Color zenith;
    Color horizon;
    Color ground;
  };

  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  // The colours a skybox material asks for. Its tint is the zenith; a horizon colour of its own,
  // else the fog's colour while there is fog (so the far road melts into the sky), else the tint
  // paled; a ground colour of its own, else the horizon's darkened.
  static Colours ColoursOf(const Material& skybox);

  // Draws into the camera's viewport, which is set and cleared already.
  void Draw(const Camera& camera, const Colours& colours, FrameStats& stats);

 private:
  GlProgram program_;
  GLint forward_, right_, up_, zenith_, horizon_, ground_;  // uniform locations
  GLuint array_ = 0;  // core profile draws need one bound, though the triangle needs no data
};

}  // namespace vex
