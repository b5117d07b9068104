#pragma once

#include <epoxy/gl.h>

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gl_program.hpp"
#include "engine/view/text_layout.hpp"
#include "engine/view/vertex_stream.hpp"

namespace vex {

class FontAtlas;
class GpuTextures;
class Graphic;
class Image;
class Text;
struct DebugDrawCommand;

// Draws the UI over the world: every canvas in sorting order (its images with their sprites,
// tint and fill, its texts in the TrueType font), then the debug overlay and the service
// screens on top. What lies inside a scroll view shows only within its viewport. Everything is
// screen-space quads in one buffer; consecutive quads of the same texture and clip are one draw
// call, and untextured pictures share the font's texture with the texts.
class UiPass {
 public:
  UiPass(GpuTextures& textures, FontAtlas& font);
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  void Render(int width, int height, FrameStats& stats);

  // The screen rectangle a graphic is cut to: the viewports of the scroll views it is inside.
  // False when nothing cuts it.
  static bool ClipOf(const Graphic& graphic, Rect& clip);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
  };
  struct Run {
    GLuint texture;
    GLsizei first;
    GLsizei count;
    bool clipped;
    Rect clip;  // screen pixels
  };

  void AddImage(const Image& image, const Color& tint);
  void AddText(const Text& text, const Color& tint);
  void AddOverlay(const DebugDrawCommand& command, int height);
  // A quad from four corners (bottom-left, top-left, top-right, bottom-right) and its UVs.
  void Quad(GLuint texture, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uv,
            const Color& color);
  void Triangle(GLuint texture, const Vector2 (&points)[3], const Vector2 (&uv)[3],
                const Color& color);
  void SolidRect(const Rect& rect, const Color& color);
  // One line or block of text in a screen rectangle, centred vertically.
  void TextBlock(std::string_view text, const Rect& rect, float pixelSize, int alignment,
                 const Color& color);
  void Use(GLuint texture);

  GpuTextures& textures_;
  FontAtlas& font_;
  GlProgram program_;
  VertexStream stream_{2, 2, 4};  // position, texture coordinates, colour
  GLuint fontTexture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<Graphic*> graphics_;
  std::vector<TextLayout::Line> lines_;
  bool clipped_ = false;
  Rect clip_;
};

}  // namespace vex
