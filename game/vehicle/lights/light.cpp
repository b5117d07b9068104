/*
 * Drives one lamp from the vehicle's light switches to its visible brightness. A lamp registers
 * with the vehicle's lights manager, and its update then reads the manager's switches, picks a
 * target intensity and eases the light towards it. The resulting brightness feeds the emissive
 * lens materials and the lens flare, so these follow the light and not the switch. Remembered
 * values let a steady lamp skip the easing and the material writes, so code that changes the light
 * from elsewhere has to clear the resting mark, as the reset and disable paths do.
 */
#include "game/vehicle/lights/light.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/flare_view.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The texts are registered before the lookup, so this also works for a lamp constructed before
// anything else has asked for them.
const std::string& EmissionKeyword() {
  RegisterVehicleTexts();
  return Texts::Get(EffectTexts::kEmissionKeyword);
}

const std::string& EmissionColorProperty() {
  RegisterVehicleTexts();
  return Texts::Get(EffectTexts::kEmissionColorProperty);
}

}  // namespace

TORV_EmissiveRenderer TORV_EmissiveRenderer::Create() {
  TORV_EmissiveRenderer lamp;
  lamp.shaderKeywordEmissionEnable = EmissionKeyword();
  lamp.shaderKeywordEmissionColor = EmissionColorProperty();
  return lamp;
}

TORV_Light::TORV_Light()
    : shaderKeywordEmissionEnable(EmissionKeyword()),
      shaderKeywordEmissionColor(EmissionColorProperty()) {}

bool TORV_Light::RegisterInto(TORV_MainComponent& car) {
  // A vehicle without a lights manager leaves its lamps alone.
  if (TORV_Lights* lights = car.Lights()) lights->RegisterLight(this);
  return true;
}

// While no light is found the search runs again on every call; once found, it is kept. Update
// reads the kept reference directly and so depends on Start having called this.
Light* TORV_Light::LightSource() {
  if (!lightSource) lightSource = GetGameObject().GetComponent<Light>();
  return lightSource.Get();
}

Color TORV_Light::GetLightColor() {
  const Light* light = LightSource();
  return light ? light->GetColor() : Color::White();
}

void TORV_Light::SetLightColor(const Color& color) {
  if (Light* light = LightSource()) light->SetColor(color);
}

// With the defaults, strength 100 and break point 35, a hit of 1 leaves 80, and a single hit of
// 3.25 takes off 65, leaves 35 and breaks the lamp, since reaching the break point counts.
void TORV_Light::ApplyDamage(float hit) {
  if (!IsEnabled() || broken) return;
  strength = std::max(0.f, strength - 20.f * hit);
  if (strength <= static_cast<float>(breakPoint)) broken = true;
}

// The strength restored is the one Start saved, so a value set before Start becomes the full
// strength. The light comes back by easing, because the next Update sees a target that is no
// longer 0.
void TORV_Light::Repair() {
  if (!IsEnabled()) return;
  broken = false;
  strength = originalStrength;
}

// Clearing the resting mark matters here: a lamp resting at full would otherwise count as still
// there and stay dark after its intensity was set to 0. Damage is left as it is.
void TORV_Light::ResetState() {
  if (Light* light = LightSource()) light->SetIntensity(0.f);
  restingLight_ = nullptr;
  finalFlareBrightness = 0.f;
}

void TORV_Light::FindMainCamera() {
  mainCamera = Camera::Main();
}

void TORV_Light::Start() {
  if (!LightSource()) {
    LogVehicleText(LogLevel::Error, EffectTexts::kNoLightSource, this, GetGameObject().GetName());
    SetEnabled(false);
    return;
  }
  if (useLensFlare) lensFlare = GetGameObject().GetComponent<LensFlare>();
  originalStrength = strength;
  // High beams keep the render mode they were given, as does any lamp with the override set. For
  // the others the settings decide by lamp type, and both indicator sides fall under the default
  // case.
  if (!overrideRenderMode && lightType != LightType::Headlight_HighBeam) {
    const TORV_Settings& settings = Settings();
    bool vertex = false;
    switch (lightType) {
      case LightType::Headlight_LowBeam:
        vertex = settings.useHeadLightsAsVertexLights;
        break;
      case LightType::Brakelight:
      case LightType::Taillight:
        vertex = settings.useBrakeLightsAsVertexLights;
        break;
      case LightType::Reverselight:
        vertex = settings.useReverseLightsAsVertexLights;
        break;
      default:
        vertex = settings.useIndicatorLightsAsVertexLights;
        break;
    }
    renderMode = vertex ? LightRenderMode::ForceVertex : LightRenderMode::ForcePixel;
  }
  FindMainCamera();
  // The main camera may change during play, so it is looked up again every second; the flare can
  // follow the previous one for up to that long.
  cameraLookup_ = InvokeRepeating(1.f, 1.f, [this] { FindMainCamera(); });
}

// Gives the brightness the switches ask for and ignores damage, which Update handles by replacing
// the result with 0.
float TORV_Light::TargetIntensity(const TORV_Lights& lights) const {
  const float on = intensity;
  switch (lightType) {
    case LightType::Headlight_LowBeam:
      return lights.lowBeamHeadLightsOn ? on : 0.f;
    case LightType::Headlight_HighBeam:
      return lights.highBeamHeadLightsOn &&
                     (!lights.highBeamNeedsLowBeam || lights.lowBeamHeadLightsOn)
                 ? on
                 : 0.f;
    case LightType::Brakelight: {
      // Without tail lamps the brake lamps glow faintly as tail lamps (an absolute intensity).
      const float base = lights.lowBeamHeadLightsOn && !lights.hasTailLights ? 0.3f : 0.f;
      // The clamp keeps braking from exceeding the lamp's own intensity. With intensity 1 and a
      // base of 0.3, braking gives 1.3 cut to 1, and releasing the brake falls back to 0.3.
      return lights.brakeLightsOn ? std::clamp(base + on, 0.f, on) : base;
    }
    case LightType::Taillight:
      return lights.lowBeamHeadLightsOn ? on : 0.f;
    case LightType::Reverselight:
      return lights.reverseLightsOn ? on : 0.f;
    case LightType::IndicatorLeftLight:
      // The switches have to be tested along with the blink, because IndicatorLit is also true
      // while the timer rests at 0 with no indicator on.
      return (lights.indicatorsLeft || lights.indicatorsAll) && lights.IndicatorLit() ? on : 0.f;
    case LightType::IndicatorRightLight:
      return (lights.indicatorsRight || lights.indicatorsAll) && lights.IndicatorLit() ? on : 0.f;
  }
  return 0.f;
}

void TORV_Light::Update() {
  TORV_CarController* car = carController.Get();
  const TORV_Lights* lights = car ? car->Lights() : nullptr;
  Light* light = lightSource.Get();
  if (!lights || !light) return;
  const float target = broken ? 0.f : TargetIntensity(*lights);
  // A lamp that has reached its target is left alone until the target changes: most lamps are
  // steadily on or off for many frames.
  const bool resting = light == restingLight_ && target == restingAt_ && renderMode == restingMode_;
  if (!resting) Ease(*light, target);
  // A resting light is known to be at its target, so its intensity need not be read again.
  const float brightness = resting ? target : light->Intensity();
  // A lamp that stays as it is (off, or on at its brightness) leaves its lenses as they are.
  const bool glowing = brightness != glowBrightness_ || !(emissiveColor == glowColor_) ||
                       emissiveRenderers.size() != glowLenses_ ||
                       (emissiveRenderer && !emissiveMaterial);
  // These are noted before the lenses are written, so the next frame compares against this one.
  // The starting value of -1 makes the first frame differ from any ordinary brightness and so
  // write the lenses once.
  glowBrightness_ = brightness;
  glowColor_ = emissiveColor;
  glowLenses_ = emissiveRenderers.size();
  if (glowing && emissiveRenderer) {
    Glow(*emissiveRenderer, emissiveMaterialIndex, emissiveMaterial, emissiveColor,
         shaderKeywordEmissionEnable, shaderKeywordEmissionColor, brightness);
  }
  for (TORV_EmissiveRenderer& lamp : emissiveRenderers) {
    // A negative material index switches a further lens off without a warning, unlike an index
    // that is too high, which Glow reports.
    if (!glowing || !lamp.emissiveRenderer || lamp.emissiveMaterialIndex < 0) continue;
    Glow(*lamp.emissiveRenderer, lamp.emissiveMaterialIndex, lamp.emissiveMaterial,
         lamp.emissiveColor, lamp.shaderKeywordEmissionEnable, lamp.shaderKeywordEmissionColor,
         brightness);
  }
  if (lensFlare) UpdateLensFlare(*light);
}

// Each frame covers a share of the remaining gap, the frame time × smoothness × 100, held to 0 to
// 1. With smoothness 0.5, a frame of 0.01 s covers half the gap and one of 0.02 s or longer covers
// it whole, and the upper bound prevents overshoot.
void TORV_Light::Ease(Light& light, float target) {
  const float current = light.Intensity();
  light.SetIntensity(current + (target - current) *
                                   std::clamp(Time::DeltaTime() * smoothness * 100.f, 0.f, 1.f));
  if (light.RenderMode() != renderMode) light.SetRenderMode(renderMode);
  // Resting needs exact equality, so a lamp still creeping towards its target goes on being eased.
  // The target and mode are stored as well, since a change of either must wake it.
  restingLight_ = light.Intensity() == target ? &light : nullptr;
  restingAt_ = target;
  restingMode_ = renderMode;
}

void TORV_Light::OnDisable() {
  TORV_Component::OnDisable();
  // Others may set the light meanwhile: it is eased again from what it has then.
  restingLight_ = nullptr;
}

void TORV_Light::Glow(MeshRenderer& renderer, int slot, std::shared_ptr<Material>& material,
                      const Color& color, const std::string& keyword,
                      const std::string& colorProperty, float brightness) {
  // The slot is checked only while no material is kept; after that the kept one is used even if
  // the index changes.
  if (!material) {
    const int slots = static_cast<int>(renderer.SharedMaterials().size());
    if (slot < 0 || slot >= slots) {
      // The flag belongs to the whole light and is shared by its main lens and the further ones,
      // so one message is logged however many lenses have a bad slot.
      if (!slotTold_) {
        slotTold_ = true;
        LogVehicleText(LogLevel::Warning, EffectTexts::kEmissiveSlotMissing, this,
                       GetGameObject().GetName(), slot, slots);
      }
      return;
    }
    material = renderer.GetMaterial(slot);
    if (!material) return;
  }
  // This text stands for no keyword or property: a lens whose keyword or colour property equals it
  // skips that step and still does the other.
  const std::string& none = Texts::Get(EffectTexts::kNoKeyword);
  if (keyword != none && !material->IsKeywordEnabled(keyword)) material->EnableKeyword(keyword);
  if (colorProperty != none) {
    material->SetColor(colorProperty, {color.r * brightness, color.g * brightness,
                                       color.b * brightness, color.a * brightness});
  }
}

// Called only when lensFlare is set, which Update checks.
void TORV_Light::UpdateLensFlare(const Light& light) {
  if (!useLensFlare || !mainCamera) return;
  const auto view = TORV_FlareView::From(GetTransform(), mainCamera->GetTransform().GetPosition());
  // A camera right on the lamp gives no view and counts as angle 0, which keeps the plain
  // flareBrightness. That also guards the division below, as a nonzero angle means a view exists.
  const float angle = view ? view->angle : 0.f;
  float brightness = flareBrightness;
  if (!Mathf::Approximately(angle, 0.f)) {
    // Falls off with angle and distance: at 50 degrees, distance 4 and flareBrightness 1.5 it is
    // 0.5 × 1.5 / 3 = 0.25. From 100 degrees on the angle factor is 0 or less, and the max below
    // turns that into 0.
    brightness = ((300.f - 3.f * angle) / 300.f) * (4.f / view->distance * flareBrightness) / 3.f;
  }
  finalFlareBrightness = std::max(brightness, 0.f);
  lensFlare->SetBrightness(finalFlareBrightness * light.Intensity());
  lensFlare->SetColor(light.GetColor());
}

}  // namespace vex
