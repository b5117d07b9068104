#include "game/vehicle_setup/settings/ground_materials.hpp"

#include <cmath>

#include "engine/core/resources.hpp"
#include "engine/core/static_state.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

std::shared_ptr<TORV_GroundMaterials> TORV_GroundMaterials::instance;

namespace {

// The table that stands in when the asset is missing, with its one warning.
struct MissingGrounds {
  bool logged = false;
  std::shared_ptr<TORV_GroundMaterials> fallback;
};

MissingGrounds& Missing() {
  // Built on the first call, so it is ready whichever static initialiser asks for it first.
  static MissingGrounds missing;
  return missing;
}

// The constant exists for its initialiser, which registers the reset during static initialisation.
// Replacing the whole struct also clears `logged`, so the warning can appear again after a reset.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    TORV_GroundMaterials::instance.reset();
    Missing() = MissingGrounds{};
  });
  return true;
}();

}  // namespace

std::shared_ptr<TORV_GroundMaterials> TORV_GroundMaterials::Instance() {
  if (instance) return instance;
  RegisterVehicleTexts();
  const std::string& name = Texts::Get(VehicleTexts::kGroundMaterialsResource);
  if (Resources::Has<TORV_GroundMaterials>(name)) {
    instance = Resources::Load<TORV_GroundMaterials>(name);
    if (instance) instance->Validate();
    if (instance) return instance;
  }
  MissingGrounds& missing = Missing();
  if (!missing.logged) {
    missing.logged = true;
    LogVehicleText(LogLevel::Warning, VehicleTexts::kGroundMaterialsMissing, nullptr);
  }
  if (!missing.fallback) {
    missing.fallback = std::make_shared<TORV_GroundMaterials>();
    missing.fallback->frictions.emplace_back();
  }
  return missing.fallback;
}

const GroundMaterialFrictions& TORV_GroundMaterials::Ground(int index) const {
  static const GroundMaterialFrictions kDefaultGround;
  // With 3 entries, index 3 or -1 gives entry 0. An empty table gives the static default, so the
  // returned reference outlives the call.
  if (index < 0 || index >= static_cast<int>(frictions.size())) {
    return frictions.empty() ? kDefaultGround : frictions.front();
  }
  return frictions[static_cast<std::size_t>(index)];
}

void TORV_GroundMaterials::Validate() {
  const GroundMaterialFrictions defaults;
  for (std::size_t i = 0; i < frictions.size(); ++i) {
    GroundMaterialFrictions& entry = frictions[i];
    bool changed = false;
    auto check = [&changed](float& value, float fallback) {
      // NaN compares false with `< 0`, so isfinite is needed to catch it. Zero is accepted.
      if (!std::isfinite(value) || value < 0.f) {
        value = fallback;
        changed = true;
      }
    };
    check(entry.forwardStiffness, defaults.forwardStiffness);
    check(entry.sidewaysStiffness, defaults.sidewaysStiffness);
    check(entry.slip, defaults.slip);
    check(entry.damp, defaults.damp);
    check(entry.volume, defaults.volume);
    if (changed)
      LogVehicleText(LogLevel::Warning, VehicleTexts::kGroundEntryOutOfRange, nullptr, i);
  }
}

}  // namespace vex
