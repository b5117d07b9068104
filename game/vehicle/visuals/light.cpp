/*
 * Wraps an engine light as a vehicle lamp: colour calls go through LightSource, which looks the
 * light up when needed, and registration adds the lamp to the vehicle's lights manager.
 */
#include "game/vehicle/visuals/light.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/visuals/lights.hpp"

namespace vex {

Light* TORV_Light::LightSource() {
  if (!lightSource) lightSource = GetGameObject().GetComponent<Light>();
  return lightSource.Get();
}

Color TORV_Light::GetLightColor() {
  Light* light = LightSource();
  return light ? light->GetColor() : Color::White();
}

void TORV_Light::SetLightColor(const Color& color) {
  if (Light* light = LightSource()) light->SetColor(color);
}

bool TORV_Light::RegisterInto(TORV_MainComponent& car) {
  // Searches the vehicle's direct children; without a manager there, the lamp joins no list.
  if (auto* lights = TORV_ComponentSearch::FindInDirectChildren<TORV_Lights>(car.GetTransform())) {
    lights->RegisterLight(this);
  }
  return true;
}

}  // namespace vex
