/*
 * Keeps one list of enabled lights and one of enabled lens flares, which the components join and
 * leave as they are switched on and off.
 */
#include "engine/render/light.hpp"

#include <algorithm>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

// A reset empties the list without freeing it, so references from AllLights stay valid.
std::vector<Light*>& Enabled() {
  static std::vector<Light*>* lights = [] {
    auto* created = new std::vector<Light*>();  // outlives static teardown
    StaticState::RegisterReset([] { lights->clear(); });
    return created;
  }();
  return *lights;
}

std::vector<LensFlare*>& EnabledFlares() {
  static std::vector<LensFlare*>* flares = [] {
    auto* created = new std::vector<LensFlare*>();  // outlives static teardown
    StaticState::RegisterReset([] { flares->clear(); });
    return created;
  }();
  return *flares;
}

}  // namespace

const std::vector<Light*>& Light::AllLights() {
  return Enabled();
}

void Light::OnEnable() {
  Enabled().push_back(this);
}

void Light::OnDisable() {
  std::erase(Enabled(), this);
}

// Hands out the live list, so enabling or disabling a flare inside a loop over it disturbs that
// loop.
const std::vector<LensFlare*>& LensFlare::AllEnabled() {
  return EnabledFlares();
}

void LensFlare::OnEnable() {
  EnabledFlares().push_back(this);
}

void LensFlare::OnDisable() {
  std::erase(EnabledFlares(), this);
}

}  // namespace vex
