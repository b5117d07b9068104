#include "engine/view/lens_flare_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"

namespace vex {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition, 1.0);
}
)";

// Drawn from its distance to the centre alone: no picture is needed.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;  // rgb the flare's colour, a its strength
out vec4 outColor;
void main() {
  vec2 p = vUv * 2.0 - 1.0;
  float r = length(p);
  if (r >= 1.0) discard;
  float rim = 1.0 - r;
  float halo = rim * rim;
  // The hot centre goes towards white, as an overexposed lamp does.
  float core = exp(-r * r * 40.0);
  float rays = (exp(-abs(p.y) * 45.0) + exp(-abs(p.x) * 60.0)) * rim * rim * rim;
  vec3 glow = vColor.rgb * (0.55 * halo + 0.45 * rays) + mix(vColor.rgb, vec3(1.0), 0.6) * core;
  outColor = vec4(glow * vColor.a, 1.0);
}
)";

// A flare of brightness 1 reaches a quarter of the view's height from its centre; the size stops
// growing at brightness 3 so a lamp right at the lens does not fill the screen.
constexpr float kRadiusPerBrightness = 0.5f;  // clip-space units (2 = the view's height)
constexpr float kLargestBrightness = 3.f;
// Dim flares are small and also fainter, down to nothing at brightness 0.
constexpr float kStrengthPerBrightness = 4.f;
constexpr float kFaintest = 1.f / 255.f;
// How far in front of its lamp a glow is depth-tested (at most half the way to the camera).
constexpr float kDepthPull = 1.f;
// The sun's glow lies just inside the far plane: behind everything drawn, in front of the sky.
constexpr float kSunDepth = 0.99999f;

// The share of a lamp's light at this distance that the scene's fog lets through, as the lit
// shader fades surfaces.
float FogKeep(float distance) {
  if (!RenderSettings::Fog()) return 1.f;
  switch (RenderSettings::GetFogMode()) {
    case FogMode::Linear: {
      const float start = RenderSettings::FogStartDistance();
      const float end = RenderSettings::FogEndDistance();
      return std::clamp((end - distance) / std::max(end - start, 1e-4f), 0.f, 1.f);
    }
    case FogMode::Exponential:
      return std::exp(-RenderSettings::FogDensity() * distance);
    case FogMode::ExponentialSquared: {
      const float d = RenderSettings::FogDensity() * distance;
      return std::exp(-d * d);
    }
  }
  return 1.f;
}

}  // namespace

LensFlarePass::LensFlarePass() : program_(kVertex, kFragment, "lens flares") {}

void LensFlarePass::Draw(const Camera& camera, const Matrix4x4& viewProjection, FrameStats& stats) {
  vertices_.clear();
  const Vector3 eye = camera.GetTransform().GetPosition();
  const float aspect = camera.Aspect();
  for (const LensFlare* flare : LensFlare::AllEnabled()) {
    const float brightness = flare->Brightness();
    if (brightness <= 0.f || !flare->IsActiveAndEnabled()) continue;
    const Transform& pose = flare->GetTransform();
    float strength = std::min(1.f, brightness * kStrengthPerBrightness);
    Vector4 centre;
    float depth = kSunDepth;
    if (flare->Directional()) {
      const Vector3 from = -pose.Forward();
      centre = viewProjection * Vector4(from.x, from.y, from.z, 0.f);
      if (centre.w <= 0.f) continue;  // the sun is behind the camera
    } else {
      const Vector3 at = pose.GetPosition();
      centre = viewProjection * Vector4(at.x, at.y, at.z, 1.f);
      // Behind the camera, nearer than its near plane or beyond its far one.
      if (centre.w <= 0.f || std::abs(centre.z) > centre.w) continue;
      const Vector3 toEye = eye - at;
      const float distance = toEye.Magnitude();
      const Vector3 pulled = at + toEye * (std::min(kDepthPull, distance * 0.5f) / distance);
      const Vector4 test = viewProjection * Vector4(pulled.x, pulled.y, pulled.z, 1.f);
      depth = std::max(test.z / test.w, -1.f);
      strength *= FogKeep(distance);
    }
    if (strength < kFaintest) continue;
    const float x = centre.x / centre.w;
    const float y = centre.y / centre.w;
    const float ry = kRadiusPerBrightness * std::min(brightness, kLargestBrightness);
    const float rx = ry / aspect;
    if (std::abs(x) > 1.f + rx || std::abs(y) > 1.f + ry) continue;
    const Color& c = flare->GetColor();
    const float corners[4][4] = {{x - rx, y - ry, 0, 0},
                                 {x - rx, y + ry, 0, 1},
                                 {x + rx, y + ry, 1, 1},
                                 {x + rx, y - ry, 1, 0}};
    for (const int i : {0, 1, 2, 0, 2, 3}) {
      const float* k = corners[i];
      vertices_.push_back({k[0], k[1], depth, k[2], k[3], c.r, c.g, c.b, strength});
    }
  }
  if (vertices_.empty() || !program_.Valid()) return;
  program_.Use();
  stream_.Upload(vertices_);
  stream_.DrawBlendedOverDepth(vertices_.size(), GL_ONE, GL_ONE, stats);  // light adds up
}

}  // namespace vex
