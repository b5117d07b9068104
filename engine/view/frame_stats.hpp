#pragma once

namespace vex {

// What drawing one frame took: OpenGL draw calls, the objects they placed and their triangles.
struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  long long triangles = 0;
  int cameras = 0;
  int uiQuads = 0;
};

}  // namespace vex
