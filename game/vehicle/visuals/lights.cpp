#include "game/vehicle/visuals/lights.hpp"

#include <algorithm>

#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/visuals/light.hpp"

namespace vex {

void TORV_Lights::RegisterLight(TORV_Light* light) {
  if (!light) return;
  const bool listed =
      std::any_of(allLights.begin(), allLights.end(),
                  [light](const Ref<TORV_Light>& known) { return known.Get() == light; });
  if (!listed) allLights.emplace_back(light);
}

bool TORV_Lights::RegisterInto(TORV_MainComponent& car) {
  car.lights = this;
  return true;
}

}  // namespace vex
