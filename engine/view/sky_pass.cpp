/*
 * Paints a sky gradient with a single triangle. The static ColoursOf turns a skybox material and
 * the current render settings into three colours, and Draw sends those with the camera's axes to
 * the shader, which finds each pixel's height above the horizon from its view ray. The opaque
 * world has to be in the depth buffer before Draw runs, since the depth test is what keeps the sky
 * behind it.
 */
#include "engine/view/sky_pass.hpp"

#include <cmath>
#include <initializer_list>

#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/shader.hpp"

namespace vex {
namespace {

// One triangle that covers the viewport; each corner carries the world direction its pixel
// looks along, which is linear across the screen, so the fragments only normalise it.
constexpr const char* kVertex = R"(#version 330 core
uniform vec3 uForward;
uniform vec3 uRight;  // scaled by half the view's width at one unit ahead
uniform vec3 uUp;     // scaled by half the view's height at one unit ahead
out vec3 vRay;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vRay = uForward + corner.x * uRight + corner.y * uUp;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Only the ray's vertical part matters, so the sky looks the same in all compass directions. At a
// height of 0.2 `below` is 0.8, its cube 0.512, and the pixel is already 49% zenith colour.
// Downwards the ground is complete at a height of -0.12, about seven degrees under the horizon.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 outColor;
void main() {
  float height = normalize(vRay).y;
  // Quick to leave the horizon's haze, slow to reach the zenith's full colour; below the
  // horizon the ground comes in within a few degrees.
  float below = 1.0 - max(height, 0.0);
  vec3 colour = height >= 0.0 ? mix(uHorizon, uZenith, 1.0 - below * below * below)
                              : mix(uHorizon, uGround, smoothstep(0.0, 0.12, -height));
  outColor = vec4(colour, 1.0);
}
)";

constexpr float kPaleToWhite = 0.4f;  // how much paler the horizon is than the zenith without fog
constexpr float kGroundShade = 0.5f;  // the ground's brightness next to the horizon's

// The first of the colour properties the material has, or `fallback`.
Color FirstColour(const Material& material, std::initializer_list<int> ids, const Color& fallback) {
  // The order of `ids` is the priority: a property found early hides the later ones, whatever its
  // value.
  for (const int id : ids) {
    if (material.HasProperty(id)) return material.GetColor(id);
  }
  return fallback;
}

void SetColour(GLint location, const Color& c) {
  glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

// The uniform lookups need a finished program, so `program_` has to stay declared before the
// locations in the class; members are initialised in that order.
SkyPass::SkyPass()
    : program_(kVertex, kFragment, "sky"),
      forward_(program_.Uniform("uForward")),
      right_(program_.Uniform("uRight")),
      up_(program_.Uniform("uUp")),
      zenith_(program_.Uniform("uZenith")),
      horizon_(program_.Uniform("uHorizon")),
      ground_(program_.Uniform("uGround")) {
  glGenVertexArrays(1, &array_);
}

SkyPass::~SkyPass() {
  glDeleteVertexArrays(1, &array_);
}

// The order of the steps matters: the paled horizon is mixed from the zenith, and the darkened
// ground from the horizon that was finally chosen, be it the material's, the fog's or the pale
// one.
SkyPass::Colours SkyPass::ColoursOf(const Material& skybox) {
  static const int skyTint = Shader::PropertyToId("_SkyTint");
  static const int tint = Shader::PropertyToId("_Tint");
  static const int color = Shader::PropertyToId("_Color");
  static const int horizonColor = Shader::PropertyToId("_HorizonColor");
  static const int groundColor = Shader::PropertyToId("_GroundColor");
  Colours colours;
  colours.zenith = FirstColour(skybox, {skyTint, tint, color}, RenderSettings::AmbientSkyColor());
  // A zenith channel of 0.5 becomes 0.5 + 0.4 * 0.5 = 0.7.
  const Color pale = Color::Lerp(colours.zenith, Color::White(), kPaleToWhite);
  colours.horizon = FirstColour(skybox, {horizonColor},
                                RenderSettings::Fog() ? RenderSettings::FogColor() : pale);
  const Color& h = colours.horizon;
  colours.ground = FirstColour(skybox, {groundColor},
                               {h.r * kGroundShade, h.g * kGroundShade, h.b * kGroundShade, 1.f});
  return colours;
}

void SkyPass::Draw(const Camera& camera, const Colours& colours, FrameStats& stats) {
  if (!program_.Valid()) return;
  const Transform& pose = camera.GetTransform();
  // An orthographic camera looks the same way from every pixel.
  const float halfHeight =
      camera.Orthographic() ? 0.f : std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
  const Vector3 forward = pose.Forward();
  // With a field of view of 60 degrees halfHeight is tan(30) = 0.577, and an aspect of 2 makes the
  // right vector 1.155 long. For an orthographic camera both vectors are zero, so the whole
  // viewport gets the one colour of the forward direction.
  const Vector3 right = pose.Right() * (halfHeight * camera.Aspect());
  const Vector3 up = pose.Up() * halfHeight;
  program_.Use();
  glUniform3f(forward_, forward.x, forward.y, forward.z);
  glUniform3f(right_, right.x, right.y, right.z);
  glUniform3f(up_, up.x, up.y, up.z);
  SetColour(zenith_, colours.zenith);
  SetColour(horizon_, colours.horizon);
  SetColour(ground_, colours.ground);
  glEnable(GL_DEPTH_TEST);
  // The triangle lies at depth 1.0 exactly, so GL_LESS would reject it against a buffer cleared to
  // 1.0.
  glDepthFunc(GL_LEQUAL);  // only where the depth is still the clear's
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(array_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Depth writes must come back on, as glClear obeys the mask too and would leave the old depth in
  // place. The depth function, blending and culling stay as set here, so later passes choose their
  // own.
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  ++stats.triangles;
}

}  // namespace vex
