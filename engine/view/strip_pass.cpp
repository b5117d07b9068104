/*
 * Builds camera-facing quads on the CPU for line and trail renderers and sends them to the GPU in
 * one blended draw. Draw stores the eye position first, because AddSegment turns each quad by it,
 * then walks the enabled renderers and gathers the vertices of both kinds in one list. The
 * geometry depends on the camera, so it is rebuilt on each call.
 */
#include "engine/view/strip_pass.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// The strips are plain colour: `vUv` arrives from the shared vertex shader but is not sampled.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  outColor = vColor;
}
)";

Color ColourOf(const Renderer& renderer) {
  static const int colorId = Shader::PropertyToId("_Color");
  const auto material = renderer.SharedMaterial();
  return material && material->HasProperty(colorId) ? material->GetColor(colorId) : Color::White();
}

}  // namespace

StripPass::StripPass()
    : program_(kWorldStreamVertexShader, kFragment, "strips"),
      viewProjection_(program_.Uniform("uViewProjection")) {}

// Appends six vertices, or none for a degenerate segment. Each segment finds its own sideways
// direction, so neighbouring quads of a bent strip share a point on the centre line but not their
// corners.
void StripPass::AddSegment(const Vector3& a, const Vector3& b, float width, const Color& color,
                           float alphaA, float alphaB) {
  // Across the segment and across the line of sight, so the strip shows its face to the eye.
  const Vector3 across = Vector3::Cross(b - a, eye_ - (a + b) * 0.5f);
  // The cross product vanishes when both points coincide or the eye lies on the segment's own
  // line. No sideways direction exists then, and normalising would divide by almost zero.
  if (across.SqrMagnitude() < 1e-12f) return;
  const Vector3 side = across.Normalized() * (width * 0.5f);
  const Vector3 corners[4] = {a - side, a + side, b + side, b - side};
  const float alphas[4] = {alphaA, alphaA, alphaB, alphaB};
  const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Two triangles share the diagonal from corner 0 to corner 2.
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    const Vector3& p = corners[i];
    vertices_.push_back(
        {p.x, p.y, p.z, uv[i][0], uv[i][1], color.r, color.g, color.b, color.a * alphas[i]});
  }
}

void StripPass::Draw(const Camera& camera, const Matrix4x4& viewProjection, FrameStats& stats) {
  vertices_.clear();
  eye_ = camera.GetTransform().GetPosition();
  const float now = Time::ScaledTime();
  for (Renderer* renderer : Renderer::AllEnabled()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    if (renderer->Kind() == RendererKind::Line) {
      const auto& line = static_cast<const LineRenderer&>(*renderer);
      const auto& points = line.Positions();
      const Color color = ColourOf(line);
      // Starting at 1 pairs each point with the one before it, so a list of no points or one draws
      // nothing.
      for (std::size_t i = 1; i < points.size(); ++i)
        AddSegment(points[i - 1], points[i], line.Width(), color, 1.f, 1.f);
    } else if (renderer->Kind() == RendererKind::Trail) {
      const auto& trail = static_cast<const TrailRenderer&>(*renderer);
      const auto& points = trail.Points();
      const Color color = ColourOf(trail);
      // The lower bound keeps a trail time of zero from dividing by zero in `fade`.
      const float life = std::max(trail.Time(), 1e-4f);
      // Opacity falls linearly with a point's age: with a life of 2 seconds, a point laid 0.5
      // seconds ago gets 0.75, and one older than 2 seconds is clamped to 0.
      const auto fade = [&](const TrailRenderer::Point& p) {
        return Mathf::Clamp01(1.f - (now - p.time) / life);
      };
      for (std::size_t i = 1; i < points.size(); ++i)
        AddSegment(points[i - 1].position, points[i].position, trail.Width(), color,
                   fade(points[i - 1]), fade(points[i]));
    }
  }
  if (vertices_.empty() || !program_.Valid()) return;
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection.m00);
  stream_.Upload(vertices_);
  stream_.DrawBlendedOverDepth(vertices_.size(), GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, stats);
}

}  // namespace vex
