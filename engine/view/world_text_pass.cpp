/*
 * Turns the active text meshes into coloured, textured triangles and submits them together. Draw
 * empties the shared vertices_ list and picks the texts; AddText splits each into lines and places
 * their baselines; AddLine appends the glyphs, already in world space. Colour travels in the
 * vertices, so texts of different colours share one program and one atlas texture.
 */
#include "engine/view/world_text_pass.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/view/font_atlas.hpp"
#include "engine/view/gpu_textures.hpp"

namespace vex {
namespace {

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  vec4 glyph = texture(uTexture, vUv) * vColor;
  if (glyph.a <= 0.0) discard;
  outColor = glyph;
}
)";

}  // namespace

// The uniform lookups need program_ built first, which its place before them in the class ensures.
WorldTextPass::WorldTextPass(GpuTextures& textures, const FontAtlas& font)
    : textures_(textures),
      font_(font),
      program_(kWorldStreamVertexShader, kFragment, "world texts"),
      viewProjection_(program_.Uniform("uViewProjection")),
      texture_(program_.Uniform("uTexture")) {}

void WorldTextPass::AddLine(std::string_view line, float baseline, float scale,
                            const Matrix4x4& toWorld, const TextMesh& text) {
  const Color& c = text.GetColor();
  // The pen stays in bake pixels until a corner is built: a line measuring 200 starts at -100.
  float pen = -font_.Measure(line, FontAtlas::kBakeSize) * 0.5f;  // bake pixels, centred
  // The loop has no step of its own: NextCharacter moves `at` past the character it returns.
  for (std::size_t at = 0; at < line.size();) {
    const FontAtlas::Glyph& g = font_.Find(FontAtlas::NextCharacter(line, at));
    // A glyph without width, such as a space, adds no quad but still advances the pen.
    if (g.x1 > g.x0) {
      // The glyph's box in the object's plane, y up; the atlas's v runs down.
      const float left = (pen + g.x0) * scale, right = (pen + g.x1) * scale;
      const float top = baseline - g.y0 * scale, bottom = baseline - g.y1 * scale;
      const Vector3 corners[4] = {
          toWorld.MultiplyPoint3x4({left, bottom, 0}), toWorld.MultiplyPoint3x4({left, top, 0}),
          toWorld.MultiplyPoint3x4({right, top, 0}), toWorld.MultiplyPoint3x4({right, bottom, 0})};
      // Same corner order as above; a mismatch would turn or mirror the glyph.
      const float uv[4][2] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
      for (const int i : {0, 1, 2, 0, 2, 3}) {
        const Vector3& p = corners[i];
        vertices_.push_back({p.x, p.y, p.z, uv[i][0], uv[i][1], c.r, c.g, c.b, c.a});
      }
    }
    pen += g.advance;
  }
}

void WorldTextPass::AddText(const TextMesh& text) {
  const std::string_view all = text.GetText();
  // One em, the font's height from ascent to descent, is the character size in metres.
  const float scale = text.CharacterSize() / FontAtlas::kBakeSize;
  const Matrix4x4& toWorld = text.GetTransform().LocalToWorldMatrix();
  int lines = 1;
  for (const char c : all) lines += c == '\n' ? 1 : 0;
  // With a line height of 1 and an ascent of 0.8, two lines get baselines 0.2 and -0.8.
  const float lineHeight = font_.LineHeight() * scale;
  // The block of lines centred on the object: the first baseline sits one ascent below its top.
  float baseline = lineHeight * static_cast<float>(lines) * 0.5f - font_.Ascent() * scale;
  std::size_t start = 0;
  // `<=` lets the empty line after a final newline run, matching the count above.
  while (start <= all.size()) {
    std::size_t end = all.find('\n', start);
    // Left at npos, `end + 1` would wrap to 0 and the loop would start over.
    if (end == std::string_view::npos) end = all.size();
    AddLine(all.substr(start, end - start), baseline, scale, toWorld, text);
    baseline -= lineHeight;
    start = end + 1;
  }
}

void WorldTextPass::Draw(const Matrix4x4& viewProjection, FrameStats& stats) {
  vertices_.clear();
  if (!font_.HasFont()) return;
  for (const TextMesh* text : TextMesh::All()) {
    // Attachment is tested first, before the game object is asked for.
    if (!text->IsAttached() || !text->GetGameObject().IsActiveInHierarchy()) continue;
    if (text->GetText().empty() || text->GetColor().a <= 0.f || text->CharacterSize() <= 0.f)
      continue;
    AddText(*text);
  }
  if (vertices_.empty() || !program_.Valid()) return;
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection.m00);
  // The sampler reads unit 0, the unit the atlas is bound to below.
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(font_.Texture()));
  stream_.Upload(vertices_);
  // Both faces show: a text seen from behind reads mirrored rather than vanishing.
  stream_.DrawBlendedOverDepth(vertices_.size(), GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, stats);
}

}  // namespace vex
