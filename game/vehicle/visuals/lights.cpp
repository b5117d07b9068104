/*
 * Collects the lamps that register themselves and picks the headlights out of them on request.
 */
#include "game/vehicle/visuals/lights.hpp"

#include <algorithm>

#include "game/vehicle/visuals/light.hpp"

namespace vex {

TORV_Lights::~TORV_Lights() = default;

void TORV_Lights::RegisterLight(TORV_Light* light) {
  if (!light) return;
  // A lamp registering twice must not appear twice in GetHeadlights.
  if (std::find(allLights.begin(), allLights.end(), Ref<TORV_Light>(light)) != allLights.end()) {
    return;
  }
  allLights.emplace_back(light);
  // The type is read at registration, so it must be set before then.
  if (light->lightType == TORV_Light::LightType::Taillight) hasTailLights = true;
}

std::vector<TORV_Light*> TORV_Lights::GetHeadlights() {
  std::vector<TORV_Light*> headlights;
  for (const Ref<TORV_Light>& entry : allLights) {
    TORV_Light* light = entry.Get();
    // Entries whose lamp is gone are skipped, not removed.
    if (light && (light->lightType == TORV_Light::LightType::Headlight_LowBeam ||
                  light->lightType == TORV_Light::LightType::Headlight_HighBeam)) {
      headlights.push_back(light);
    }
  }
  return headlights;
}

}  // namespace vex
