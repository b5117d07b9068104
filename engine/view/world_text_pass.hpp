#pragma once

#include <epoxy/gl.h>

#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gl_program.hpp"
#include "engine/view/vertex_stream.hpp"

namespace vex {

class FontAtlas;
class GpuTextures;
class TextMesh;

// Draws the texts that stand in the world (the dashboard's speed): each text mesh on an active
// object as glyph quads from the UI's font, in the plane of its object's right and up axes (read
// looking along its forward axis), centred on the object, a line `characterSize` metres tall
// from the font's ascent to its descent, times the object's scale. Depth-tested against the
// world without hiding it, blended at the glyphs' edges; all texts are one draw call.
class WorldTextPass {
 public:
  WorldTextPass(GpuTextures& textures, const FontAtlas& font);
  WorldTextPass(const WorldTextPass&) = delete;
  WorldTextPass& operator=(const WorldTextPass&) = delete;

  void Draw(const Matrix4x4& viewProjection, FrameStats& stats);

 private:
  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
  };

  void AddText(const TextMesh& text);
  void AddLine(std::string_view line, float baseline, float scale, const Matrix4x4& toWorld,
               const TextMesh& text);

  GpuTextures& textures_;
  const FontAtlas& font_;
  GlProgram program_;
  GLint viewProjection_, texture_;  // uniform locations
  VertexStream stream_{3, 2, 4};    // position, texture coordinates, colour
  std::vector<Vertex> vertices_;
};

}  // namespace vex
