#include "engine/render/light.hpp"

#include <algorithm>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

std::vector<Light*>& Enabled() {
  static std::vector<Light*>* lights = [] {
    auto* created = new std::vector<Light*>();  // outlives static teardown
    StaticState::RegisterReset([] { lights->clear(); });
    return created;
  }();
  return *lights;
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

}  // namespace vex
