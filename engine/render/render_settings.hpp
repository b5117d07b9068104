#pragma once

#include <memory>

#include "engine/math/color.hpp"

namespace vex {

class Light;
class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat };

// The lighting of the whole scene: ambient light, fog, sky and sun (the time-of-day presets
// set them). Each scene has its own: a scene load starts from the defaults, so a night run's
// fog and dark sky do not follow the player into the menus.
class RenderSettings {
 public:
  // Back to the defaults: no fog, the default ambient light, no sky and no sun.
  static void Reset();

  static AmbientMode GetAmbientMode();
  static void SetAmbientMode(AmbientMode mode);
  static Color AmbientSkyColor();
  static void SetAmbientSkyColor(const Color& color);
  static Color AmbientEquatorColor();
  static void SetAmbientEquatorColor(const Color& color);
  static Color AmbientGroundColor();
  static void SetAmbientGroundColor(const Color& color);
  static float AmbientIntensity();
  static void SetAmbientIntensity(float intensity);

  static bool Fog();
  static void SetFog(bool on);
  static FogMode GetFogMode();
  static void SetFogMode(FogMode mode);
  static Color FogColor();
  static void SetFogColor(const Color& color);
  static float FogDensity();
  static void SetFogDensity(float density);
  static float FogStartDistance();
  static void SetFogStartDistance(float distance);
  static float FogEndDistance();
  static void SetFogEndDistance(float distance);

  static std::shared_ptr<Material> Skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
  // The directional light that stands for the sun, or nullptr.
  static Light* Sun();
  static void SetSun(Light* light);
};

}  // namespace vex
