#pragma once

namespace vex {

// What drawing one frame took: OpenGL draw calls, the objects they placed and their triangles,
// and the CPU time of building the frame's draw lists (what to draw, sorted and batched, and the
// UI's quads), apart from the time the OpenGL driver takes to accept the calls.
struct FrameStats {
  double buildMilliseconds = 0;
  int drawCalls = 0;
  int instances = 0;
  long long triangles = 0;
  int cameras = 0;
  int uiQuads = 0;
};

}  // namespace vex
