/*
 * Gathers the frame's interface as coloured, textured triangles and draws them in order without a
 * depth test, so what comes later covers what came before. Render walks the graphics in their draw
 * order, then the debug overlay's commands, and the Add methods break each into quads, text or
 * fans. All of these go through Use, which groups consecutive vertices of equal texture and clip
 * into runs. The GL work starts only when the vertex list is complete, with one draw call per run
 * that isn't empty.
 */
#include "engine/view/ui_pass.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/net/sprite.hpp"
#include "engine/services/debug_overlay.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_raycast.hpp"
#include "engine/view/font_atlas.hpp"
#include "engine/view/gpu_textures.hpp"

namespace vex {
namespace {

// Positions arrive in screen pixels with y up from the bottom-left corner: on a screen 800 wide, x
// = 600 becomes 600 / 800 * 2 - 1 = 0.5.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The tint multiplies the texel, so a white texel yields the plain tint. Solid shapes use this to
// share the program with pictures and letters.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

// Where a ray from `from` (inside the unit square) in direction `dir` leaves the square.
Vector2 ExitOfUnitSquare(Vector2 from, Vector2 dir) {
  // Finds the nearest side ahead. From (0.5, 0.5) along (0.6, 0.8) the right side is 0.833 away
  // and the top 0.625, so the ray leaves at (0.875, 1). The thresholds skip sides the ray runs
  // almost parallel to, which would divide by nearly zero.
  float t = 1e9f;
  if (dir.x > 1e-6f) t = std::min(t, (1.f - from.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (1.f - from.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
  return {from.x + dir.x * t, from.y + dir.y * t};
}

}  // namespace

UiPass::UiPass(GpuTextures& textures, FontAtlas& font)
    : textures_(textures), font_(font), program_(kVertex, kFragment, "ui") {}

// Quads of one texture in a row share a run (one draw call); the open run's count is settled
// when the next run starts or the frame's quads are done.
void UiPass::Use(GLuint texture) {
  // `at` is where the next vertex will land, so Use must be called before its vertices are pushed.
  // Two quads of one texture and then a quad of another leave a run with first 0 and count 12, and
  // a new one with first 12.
  const auto at = static_cast<GLsizei>(vertices_.size());
  if (!runs_.empty()) {
    Run& open = runs_.back();
    // The rectangles count only while clipping is on; without it `clip` may hold an old value that
    // must not split a run.
    const bool sameClip =
        open.clipped == clipped_ &&
        (!clipped_ || (open.clip.x == clip_.x && open.clip.y == clip_.y &&
                       open.clip.width == clip_.width && open.clip.height == clip_.height));
    if (open.texture == texture && sameClip) return;
    if (open.first == at) {  // nothing drawn with it yet
      open.texture = texture;
      open.clipped = clipped_;
      open.clip = clip_;
      return;
    }
    open.count = at - open.first;
  }
  runs_.push_back({texture, at, 0, clipped_, clip_});
}

// Corners and UVs both run bottom-left, top-left, top-right, bottom-right, the order the world
// corners are used in here. Mixing the orders would twist or mirror the picture.
void UiPass::Quad(GLuint texture, const std::array<Vector3, 4>& c, const std::array<Vector2, 4>& uv,
                  const Color& color) {
  Use(texture);
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    vertices_.push_back({c[i].x, c[i].y, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
  }
}

void UiPass::Triangle(GLuint texture, const Vector2 (&p)[3], const Vector2 (&uv)[3],
                      const Color& color) {
  Use(texture);
  for (int i = 0; i < 3; ++i) {
    vertices_.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
  }
}

void UiPass::SolidRect(const Rect& r, const Color& color) {
  // All four corners sample the same white texel of the font's texture, so panels and the text on
  // them can share a run.
  const Vector2 w = font_.WhiteUv();
  Quad(fontTexture_,
       {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
        Vector3{r.x + r.width, r.y + r.height, 0}, Vector3{r.x + r.width, r.y, 0}},
       {w, w, w, w}, color);
}

// Works out the quad and its UVs first, then draws it whole, as a cut rectangle or as a fan,
// depending on the fill. An image without a usable sprite keeps the white texel and becomes a
// rectangle of its tint, which can be filled in part like a picture.
void UiPass::AddImage(const Image& image, const Color& tint) {
  std::array<Vector3, 4> corners = image.GetRectTransform().GetWorldCorners();
  GLuint texture = fontTexture_;
  // UVs of the picture's corners (bottom-left, top-left, top-right, bottom-right); textures
  // hold their rows from the top, so the top of a sprite has the smaller v.
  Vector2 uvMin = font_.WhiteUv(), uvMax = font_.WhiteUv();
  const auto& sprite = image.GetSprite();
  if (sprite && sprite->Texture() && sprite->Texture()->Width() > 0) {
    texture = textures_.Get(sprite->Texture());
    const float w = static_cast<float>(sprite->Texture()->Width());
    const float h = static_cast<float>(sprite->Texture()->Height());
    const Rect& r = sprite->PixelRect();
    // A sprite at x 64, y 0, 32 pixels square, in a texture of 128 by 64 gets uvMin (0.5, 0.5) and
    // uvMax (0.75, 0). v falls as the picture rises, and the interpolation in `uvAt` carries that
    // flip into partial fills.
    uvMin = {r.x / w, (r.y + r.height) / h};  // bottom-left of the picture
    uvMax = {(r.x + r.width) / w, r.y / h};   // top-right
    if (image.PreserveAspect() && r.height > 0.f) {
      // Shrinks the quad about its centre to the sprite's shape.
      const Vector3 right = corners[3] - corners[0];
      const Vector3 up = corners[1] - corners[0];
      const float boxAspect = right.Magnitude() / std::max(up.Magnitude(), 1e-4f);
      const float spriteAspect = r.width / r.height;
      const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
      // Only one side shrinks. A square sprite in a box of 200 by 100 has aspects 1 and 2, so sx
      // is 0.5 and sy is 1, which leaves 100 by 100.
      const float sx = spriteAspect < boxAspect ? spriteAspect / boxAspect : 1.f;
      const float sy = spriteAspect < boxAspect ? 1.f : boxAspect / spriteAspect;
      const Vector3 hr = right * (0.5f * sx), hu = up * (0.5f * sy);
      corners = {centre - hr - hu, centre - hr + hu, centre + hr + hu, centre + hr - hu};
    }
  }
  // Interpolates between the actual corners, so partial fills follow a rotated or scaled element.
  const auto at = [&](float x, float y) {  // a point of the picture, 0..1 on each side
    const Vector3 bottom = Vector3::Lerp(corners[0], corners[3], x);
    const Vector3 top = Vector3::Lerp(corners[1], corners[2], x);
    return Vector2(Vector3::Lerp(bottom, top, y));
  };
  const auto uvAt = [&](float x, float y) {
    return Vector2{uvMin.x + (uvMax.x - uvMin.x) * x, uvMin.y + (uvMax.y - uvMin.y) * y};
  };
  const float fill = image.FillAmount();
  // The fill amount counts only for the Filled type; other types are drawn whole whatever it says.
  if (image.GetType() != Image::Type::Filled || fill >= 1.f) {
    Quad(texture, corners, {uvAt(0, 0), uvAt(0, 1), uvAt(1, 1), uvAt(1, 0)}, tint);
    return;
  }
  if (fill <= 0.f) return;
  // Cuts the UVs by the same fractions as the quad, so a partial fill uncovers the picture instead
  // of squeezing it.
  const auto part = [&](float x0, float y0, float x1, float y1) {
    const Vector2 a = at(x0, y0), b = at(x0, y1), c = at(x1, y1), d = at(x1, y0);
    Quad(texture, {Vector3(a), Vector3(b), Vector3(c), Vector3(d)},
         {uvAt(x0, y0), uvAt(x0, y1), uvAt(x1, y1), uvAt(x1, y0)}, tint);
  };
  switch (image.GetFillMethod()) {
    case Image::FillMethod::Horizontal:
      // Origin 1 fills from the right: a fill of 0.25 shows x from 0.75 to 1, while other origins
      // show 0 to 0.25.
      image.FillOrigin() == 1 ? part(1.f - fill, 0, 1, 1) : part(0, 0, fill, 1);
      return;
    case Image::FillMethod::Vertical:
      image.FillOrigin() == 1 ? part(0, 1.f - fill, 1, 1) : part(0, 0, 1, fill);
      return;
    default:
      break;
  }
  // Radial fills: a fan about the pivot (the centre, the middle of an edge or a corner) from the
  // origin's direction, turning the fill's way through its share of the whole angle.
  Vector2 pivot{0.5f, 0.5f};
  float total = 2.f * Mathf::kPi;
  float start = 0.f;  // radians, 0 = up
  // The mask keeps the origin within 0 to 3, as it indexes the four-entry pivot tables below.
  const int origin = image.FillOrigin() & 3;
  if (image.GetFillMethod() == Image::FillMethod::Radial90) {
    constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    pivot = kCorners[origin];
    total = 0.5f * Mathf::kPi;
    // Each start points along one edge of the chosen corner, so that a clockwise quarter turn
    // covers the picture: from the bottom-left it goes from up to right, from the top-left from
    // right to down.
    start = origin * 0.5f * Mathf::kPi;
  } else if (image.GetFillMethod() == Image::FillMethod::Radial180) {
    constexpr Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    pivot = kEdges[origin];
    total = Mathf::kPi;
    // The half turn begins a quarter before the direction into the picture: from the middle of the
    // bottom edge it runs from left over up to right.
    start = origin * 0.5f * Mathf::kPi - 0.5f * Mathf::kPi;
  } else {
    start = origin * 0.5f * Mathf::kPi + Mathf::kPi;  // 0 bottom, 1 right, 2 top, 3 left
  }
  // Angles from up, clockwise; an anticlockwise fill turns back from the far end of its range.
  float sweep = total * fill;
  // With Radial90 from the bottom-left and a fill of 0.5, clockwise sweeps from 0 to 45 degrees
  // and anticlockwise from 90 back to 45. A full circle ends where it starts, so it needs no
  // shift.
  if (!image.FillClockwise()) {
    if (image.GetFillMethod() != Image::FillMethod::Radial360) start += total;
    sweep = -sweep;
  }
  constexpr int kSteps = 32;
  Vector2 previous;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = start + sweep * static_cast<float>(i) / kSteps;
    const Vector2 dir{std::sin(angle), std::cos(angle)};
    const Vector2 edge = ExitOfUnitSquare(pivot, dir);
    // The first step only records an edge point, as a triangle needs two of them; 33 directions
    // make 32 triangles.
    if (i > 0) {
      const Vector2 points[3] = {at(pivot.x, pivot.y), at(previous.x, previous.y),
                                 at(edge.x, edge.y)};
      const Vector2 uv[3] = {uvAt(pivot.x, pivot.y), uvAt(previous.x, previous.y),
                             uvAt(edge.x, edge.y)};
      Triangle(texture, points, uv, tint);
    }
    previous = edge;
  }
}

// Places letters by a pen that starts at each line's x, using the scale from the size the font was
// baked at to the wanted one. It adds nothing when the layout has no lines.
void UiPass::TextBlock(std::string_view text, const Rect& rect, float pixelSize, int alignment,
                       const Color& color) {
  TextLayout::LayOut(font_, text, rect, pixelSize, alignment, lines_);
  if (lines_.empty()) return;
  const float k = pixelSize / FontAtlas::kBakeSize;
  Use(fontTexture_);
  for (const TextLayout::Line& line : lines_) {
    float pen = line.x;
    const float baseline = line.baseline;
    // The loop has no step of its own: NextCharacter moves `at` past the character it reads.
    for (std::size_t at = 0; at < line.text.size();) {
      const FontAtlas::Glyph& g = font_.Find(FontAtlas::NextCharacter(line.text, at));
      // Glyphs without width, such as a space, get no quad but still move the pen.
      if (g.x1 > g.x0) {
        const float left = pen + g.x0 * k, right = pen + g.x1 * k;
        // Glyph boxes measure y downwards from the baseline, the screen upwards, hence the
        // subtraction. With a baseline of 100, y0 = -20, y1 = 5 and k = 0.5 the letter spans from
        // 97.5 to 110.
        const float top = baseline - g.y0 * k, bottom = baseline - g.y1 * k;
        Quad(fontTexture_,
             {Vector3{left, bottom, 0}, Vector3{left, top, 0}, Vector3{right, top, 0},
              Vector3{right, bottom, 0}},
             {Vector2{g.u0, g.v1}, Vector2{g.u0, g.v0}, Vector2{g.u1, g.v0}, Vector2{g.u1, g.v1}},
             color);
      }
      pen += g.advance * k;
    }
  }
}

void UiPass::AddText(const Text& text, const Color& tint) {
  float pixelSize = 0;
  const Rect rect = TextLayout::ScreenRectOf(text, pixelSize);
  // The cast hands the enum's value to LayOut, so its values must keep to that numbering: 0 left,
  // 1 centred, and the rest right.
  TextBlock(text.GetText(), rect, pixelSize, static_cast<int>(text.GetAlignment()), tint);
}

// Flips the command's rectangle into this pass's upward y: on a screen 1080 high, a rectangle at y
// 10 with height 20 gets its bottom at 1050. Within each command the background goes in before the
// text, as later quads cover earlier ones.
void UiPass::AddOverlay(const DebugDrawCommand& command, int height) {
  // Overlay rectangles run from the top-left corner.
  const Rect r{command.rect.x, static_cast<float>(height) - command.rect.y - command.rect.height,
               command.rect.width, command.rect.height};
  const Color c = command.color;
  const Color panel{0.08f * c.r, 0.09f * c.g, 0.11f * c.b, 0.82f * c.a};
  // The added 0.1 keeps faces visible as dark grey even when the command's colour is black.
  const Color face{0.25f * c.r + 0.1f, 0.32f * c.g + 0.1f, 0.45f * c.b + 0.1f, 0.95f * c.a};
  const float fontSize = static_cast<float>(command.fontSize);
  switch (command.kind) {
    case DebugDrawCommand::Kind::Box:
      SolidRect(r, panel);
      TextBlock(command.text, {r.x + 4, r.y, r.width - 8, r.height}, fontSize, 1, c);
      break;
    case DebugDrawCommand::Kind::Label:
      TextBlock(command.text, {r.x, r.y, r.width, r.height}, fontSize, command.centred ? 1 : 0, c);
      break;
    case DebugDrawCommand::Kind::Button:
      SolidRect(r, face);
      TextBlock(command.text, r, fontSize, 1, Color::White());
      break;
    case DebugDrawCommand::Kind::Toggle: {
      // The box follows the row's height up to 18 pixels and is centred in taller rows; the label
      // starts 6 pixels to its right.
      const float side = std::min(r.height, 18.f);
      const Rect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
      SolidRect(box, face);
      if (command.on) SolidRect({box.x + 4, box.y + 4, side - 8, side - 8}, Color::White());
      TextBlock(command.text, {r.x + side + 6, r.y, r.width - side - 6, r.height}, fontSize, 0, c);
      break;
    }
    case DebugDrawCommand::Kind::Bar:
      SolidRect(r, panel);
      // The clamp keeps the bar within its panel for fills outside 0 to 1.
      SolidRect({r.x, r.y, r.width * Mathf::Clamp01(command.fill), r.height}, c);
      break;
    case DebugDrawCommand::Kind::Window: {
      SolidRect(r, panel);
      // With y up, the title strip sits at the upper end of the rectangle.
      const Rect title{r.x, r.y + r.height - DebugOverlay::kTitleHeight, r.width,
                       DebugOverlay::kTitleHeight};
      SolidRect(title, face);
      TextBlock(command.text, title, 14.f, 1, Color::White());
      break;
    }
  }
}

// Walks up from the graphic's parent and intersects the viewports of all enabled scroll views that
// hold it. `clip` is written only when the result is true, so callers must check that first. A
// rotated viewport cuts by its upright bounding box, as the scissor test knows no other shape.
bool UiPass::ClipOf(const Graphic& graphic, Rect& clip) {
  bool clipped = false;
  const GameObject* self = &graphic.GetGameObject();
  for (const GameObject* node = self->GetParent(); node; node = node->GetParent()) {
    const ScrollRect* scroll = node->GetComponent<ScrollRect>();
    if (!scroll || !scroll->IsActiveAndEnabled()) continue;
    const RectTransform* viewport = scroll->Viewport();
    if (!viewport) continue;
    // Only what lies inside the viewport is cut to it.
    bool inside = false;
    // The search starts at the graphic itself, so one on the viewport's own object counts as
    // inside. A scrollbar beside the viewport belongs to the scroll view too but is left whole.
    for (const GameObject* up = self; up && !inside; up = up->GetParent())
      inside = up == &viewport->GetGameObject();
    if (!inside) continue;
    const auto c = viewport->GetWorldCorners();
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    Rect view{minX, minY, maxX - minX, maxY - minY};
    if (clipped) {  // inside nested scroll views: both cut
      const float x0 = std::max(view.x, clip.x), y0 = std::max(view.y, clip.y);
      const float x1 = std::min(view.x + view.width, clip.x + clip.width);
      const float y1 = std::min(view.y + view.height, clip.y + clip.height);
      // Views spanning 0 to 100 and 60 to 160 leave 60 to 100, a width of 40. Views that don't
      // overlap would give a negative size; zero hides the graphic instead.
      view = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clip = view;
    clipped = true;
  }
  return clipped;
}

// Builds the vertex list anew on each call, then draws it. The time added to the statistics covers
// the building alone, and it is recorded even when nothing is drawn.
void UiPass::Render(int width, int height, FrameStats& stats) {
  const auto start = std::chrono::steady_clock::now();
  vertices_.clear();
  runs_.clear();
  // Fetched before any shape is added, since text, solid rectangles and images without a sprite
  // all refer to it.
  fontTexture_ = textures_.Get(font_.Texture());

  UiRaycast::CollectDrawOrder(graphics_);
  for (const Graphic* graphic : graphics_) {
    const float alpha = graphic->VisibleAlpha();
    if (alpha <= 0.f) continue;
    Color tint = graphic->GetColor();
    // The visible alpha replaces the colour's own instead of multiplying it.
    tint.a = alpha;
    // Has to be set before the graphic adds its shapes, because Use copies the current clip into
    // the run.
    clipped_ = ClipOf(*graphic, clip_);
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
      AddImage(*image, tint);
    } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      AddText(*text, tint);
    }
  }
  // Without this the overlay would inherit the clip of the last graphic.
  clipped_ = false;
  for (const DebugDrawCommand& command : DebugOverlay::Commands()) AddOverlay(command, height);
  // No later run follows to settle the last one's count, and at zero it would be skipped when
  // drawing.
  if (!runs_.empty())
    runs_.back().count = static_cast<GLsizei>(vertices_.size()) - runs_.back().first;
  stats.buildMilliseconds +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (vertices_.empty() || !program_.Valid()) return;

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up properly: half-opaque over an empty target
  // stores 0.5, where the colour's factors would store 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  stream_.Upload(vertices_);
  for (const Run& run : runs_) {
    // A run can stay empty, for example when a text consists only of spaces.
    if (run.count == 0) continue;
    if (run.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // The scissor box takes whole pixels from the bottom-left, matching the y used here. A
      // negative size would be a GL error that leaves the previous box in force.
      glScissor(Mathf::FloorToInt(run.clip.x), Mathf::FloorToInt(run.clip.y),
                std::max(0, Mathf::CeilToInt(run.clip.width)),
                std::max(0, Mathf::CeilToInt(run.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    ++stats.drawCalls;
  }
  // Counts six vertices as a quad, so a radial fan of 32 triangles adds 16.
  stats.uiQuads += static_cast<int>(vertices_.size() / 6);
  // A scissor left on would also limit later clears and draws to the last clip.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace vex
