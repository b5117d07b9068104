/*
 * Holds the scene's ambient light, fog, sky and sun in one process-wide Settings object that the
 * static getters and setters read and write through State(). The object is created on first use,
 * and that first use also registers Reset with StaticState. Setters only store values; nothing
 * here draws or notifies anyone, so a change is seen by whoever next reads it.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/ref.hpp"
#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"

namespace vex {
namespace {

// The initialisers double as what Reset restores, so editing one changes both the starting state
// and the state after a reset.
struct Settings {
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientSky{0.212f, 0.227f, 0.259f, 1.f};
  Color ambientEquator{0.114f, 0.125f, 0.133f, 1.f};
  Color ambientGround{0.047f, 0.043f, 0.035f, 1.f};
  float ambientIntensity = 1.f;
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
  float fogDensity = 0.01f;
  float fogStart = 0.f;
  float fogEnd = 300.f;
  std::shared_ptr<Material> skybox;
  Ref<Light> sun;
};

Settings& State() {
  static Settings* settings = [] {
    auto* created = new Settings();  // outlives static teardown
    // Reset itself calls State(), so it must not run until this initialisation has finished.
    StaticState::RegisterReset(RenderSettings::Reset);
    return created;
  }();
  return *settings;
}

}  // namespace

void RenderSettings::Reset() {
  // Overwrites the object in place, which also drops this class's share in the skybox material and
  // clears the sun.
  State() = Settings();
}

AmbientMode RenderSettings::GetAmbientMode() {
  return State().ambientMode;
}
void RenderSettings::SetAmbientMode(AmbientMode mode) {
  State().ambientMode = mode;
}
Color RenderSettings::AmbientSkyColor() {
  return State().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& color) {
  State().ambientSky = color;
}
Color RenderSettings::AmbientEquatorColor() {
  return State().ambientEquator;
}
void RenderSettings::SetAmbientEquatorColor(const Color& color) {
  State().ambientEquator = color;
}
Color RenderSettings::AmbientGroundColor() {
  return State().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
  State().ambientGround = color;
}
float RenderSettings::AmbientIntensity() {
  return State().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
  // Negative values become 0: -0.5 is stored as 0. There is no upper limit.
  State().ambientIntensity = Mathf::Max(intensity, 0.f);
}

bool RenderSettings::Fog() {
  return State().fog;
}
void RenderSettings::SetFog(bool on) {
  State().fog = on;
}
FogMode RenderSettings::GetFogMode() {
  return State().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
  State().fogMode = mode;
}
Color RenderSettings::FogColor() {
  return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
  State().fogColor = color;
}
float RenderSettings::FogDensity() {
  return State().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
  State().fogDensity = Mathf::Max(density, 0.f);
}
float RenderSettings::FogStartDistance() {
  return State().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
  // Stored as given, without comparing it to the end distance, so the two can be set in either
  // order.
  State().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
  return State().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
  State().fogEnd = distance;
}

std::shared_ptr<Material> RenderSettings::Skybox() {
  return State().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
  State().skybox = std::move(material);
}
Light* RenderSettings::Sun() {
  return State().sun.Get();
}
void RenderSettings::SetSun(Light* light) {
  State().sun = light;
}

}  // namespace vex
