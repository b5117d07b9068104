#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/math/color.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_Lights;

// A further glowing lamp mesh of a light: the renderer, which of its materials glows, in what
// colour, through which shader keyword and colour property.
struct TORV_EmissiveRenderer {
  Ref<MeshRenderer> emissiveRenderer;
  int emissiveMaterialIndex = 0;
  std::shared_ptr<Material> emissiveMaterial;
  Color emissiveColor = Color::White();
  std::string shaderKeywordEmissionEnable;
  std::string shaderKeywordEmissionColor;

  // A new entry, with the package's emission keyword and colour property.
  static TORV_EmissiveRenderer Create();
};

// One lamp of a vehicle: a head lamp, brake, tail or reverse lamp, or an indicator. Every frame
// it works out from its type and the lights manager's switches how bright it should be, eases its
// light towards that, makes its lamp meshes glow as brightly, and dims its lens flare by the
// camera's angle and distance. Hits weaken it and at its break point break it: a broken lamp goes
// dark until it is repaired.
class TORV_Light : public TORV_Component {
 public:
  enum class LightType {
    Headlight_LowBeam,
    Headlight_HighBeam,
    Brakelight,
    Taillight,
    Reverselight,
    IndicatorLeftLight,
    IndicatorRightLight,
  };

  TORV_Light();

  // The light, taken from this object the first time it is asked for when none is set.
  Light* LightSource();
  Color GetLightColor();
  void SetLightColor(const Color& color);
  // A hit of `hit` (the damage's multiplier times the impulse) costs 20 × hit of strength; at
  // the break point or below the lamp breaks. Ignored while disabled or already broken.
  void ApplyDamage(float hit);
  // Whole again, at its first strength (only while enabled).
  void Repair();
  void ResetState() override;
  void FindMainCamera();

  Ref<Light> lightSource;
  LightType lightType = LightType::Headlight_LowBeam;
  LightRenderMode renderMode = LightRenderMode::Auto;
  bool overrideRenderMode = false;
  float intensity = 1.f;
  float smoothness = 0.5f;
  Ref<MeshRenderer> emissiveRenderer;
  int emissiveMaterialIndex = 0;
  std::shared_ptr<Material> emissiveMaterial;
  Color emissiveColor = Color::White();
  std::string shaderKeywordEmissionEnable;
  std::string shaderKeywordEmissionColor;
  std::vector<TORV_EmissiveRenderer> emissiveRenderers;
  bool useLensFlare = true;
  Ref<LensFlare> lensFlare;
  float flareBrightness = 1.5f;
  float finalFlareBrightness = 0.f;
  float strength = 100.f;
  int breakPoint = 35;
  float originalStrength = 100.f;
  bool broken = false;
  Ref<Camera> mainCamera;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  float TargetIntensity(const TORV_Lights& lights) const;
  // Eases the light towards `target` (0 for a broken lamp) and notes whether it is there.
  void Ease(Light& light, float target);
  // Makes material `slot` of `renderer` glow in `color` × `brightness` (the material is looked
  // up once and kept in `material`).
  void Glow(MeshRenderer& renderer, int slot, std::shared_ptr<Material>& material,
            const Color& color, const std::string& keyword, const std::string& colorProperty,
            float brightness);
  void UpdateLensFlare(const Light& light);

  RoutineHandle cameraLookup_;
  // Each lamp mesh whose material slot does not exist is told once.
  bool slotTold_ = false;
  // What the lenses were last made to glow with.
  float glowBrightness_ = -1.f;
  Color glowColor_;
  std::size_t glowLenses_ = 0;
  // The light that was left at `restingAt_` in `restingMode_`, if it reached it (else null).
  const Light* restingLight_ = nullptr;
  float restingAt_ = 0.f;
  LightRenderMode restingMode_ = LightRenderMode::Auto;
};

}  // namespace vex
