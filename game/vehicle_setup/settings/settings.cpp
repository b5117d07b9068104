#include "game/vehicle_setup/settings/settings.hpp"

#include <cmath>

#include "engine/core/resources.hpp"
#include "engine/core/static_state.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

std::shared_ptr<TORV_Settings> TORV_Settings::instance;

namespace {

// The settings that stand in when the asset is missing, with their one warning.
struct MissingSettings {
  bool logged = false;
  std::shared_ptr<TORV_Settings> fallback;
};

MissingSettings& Missing() {
  static MissingSettings missing;
  return missing;
}

// Runs for its side effect during static initialisation. The reset also clears `logged`, so a
// missing asset is reported afresh afterwards.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    TORV_Settings::instance.reset();
    Missing() = MissingSettings{};
  });
  return true;
}();

}  // namespace

BehaviorType BehaviorType::Create() {
  // The default name comes from the table, so the texts must be registered before the lookup.
  RegisterVehicleTexts();
  BehaviorType behavior;
  behavior.behaviorName = Texts::Get(VehicleTexts::kDefaultBehaviorName);
  return behavior;
}

// Layer names are looked up at run time, so a plainly constructed TORV_Settings has them empty;
// use Create to get them filled.
TORV_Settings TORV_Settings::Create() {
  RegisterVehicleTexts();
  TORV_Settings settings;
  settings.TORVLayer = Texts::Get(VehicleTexts::kVehicleLayer);
  settings.TORVWheelColliderLayer = Texts::Get(VehicleTexts::kWheelColliderLayer);
  settings.TORVDetachablePartLayer = Texts::Get(VehicleTexts::kDetachablePartLayer);
  settings.TORVPropLayer = Texts::Get(VehicleTexts::kPropLayer);
  return settings;
}

std::shared_ptr<TORV_Settings> TORV_Settings::Instance() {
  if (instance) return instance;
  RegisterVehicleTexts();
  const std::string& name = Texts::Get(VehicleTexts::kSettingsResource);
  if (Resources::Has<TORV_Settings>(name)) {
    instance = Resources::Load<TORV_Settings>(name);
    if (instance) instance->Validate();
    if (instance) return instance;
  }
  MissingSettings& missing = Missing();
  if (!missing.logged) {
    missing.logged = true;
    LogVehicleText(LogLevel::Warning, VehicleTexts::kSettingsMissing, nullptr);
  }
  if (!missing.fallback) missing.fallback = std::make_shared<TORV_Settings>(Create());
  return missing.fallback;
}

// Returns a pointer into `behaviorTypes`, which stops being valid when that vector reallocates or
// is destroyed. Null means that no preset applies.
const BehaviorType* TORV_Settings::SelectedBehavior() const {
  if (!overrideBehavior) return nullptr;
  if (behaviorSelectedIndex < 0 ||
      behaviorSelectedIndex >= static_cast<int>(behaviorTypes.size())) {
    return nullptr;
  }
  return &behaviorTypes[static_cast<std::size_t>(behaviorSelectedIndex)];
}

void TORV_Settings::Validate() {
  // Create also registers the texts, which the log lines below need.
  const TORV_Settings defaults = Create();
  auto reset = [](auto& value, const auto& fallback, std::string_view name) {
    value = fallback;
    LogVehicleText(LogLevel::Warning, VehicleTexts::kSettingOutOfRange, nullptr, name);
  };
  // NaN is not `<= 0`, so the isfinite test has to catch it.
  if (!std::isfinite(fixedTimeStep) || fixedTimeStep <= 0.f) {
    reset(fixedTimeStep, defaults.fixedTimeStep, "fixedTimeStep");
  }
  if (maxFPS <= 0) reset(maxFPS, defaults.maxFPS, "maxFPS");
  if (!std::isfinite(maxAngularVelocity) || maxAngularVelocity <= 0.f) {
    reset(maxAngularVelocity, defaults.maxAngularVelocity, "maxAngularVelocity");
  }
  // Only non-finite values are replaced; zero and negative sensitivities stay.
  if (!std::isfinite(gyroSensitivity)) reset(gyroSensitivity, defaults.gyroSensitivity, "gyro");
  // With 3 presets, index 3 is put back to 0. With no presets, a non-negative index is kept, and
  // SelectedBehavior answers null for it.
  if (behaviorSelectedIndex < 0 ||
      (!behaviorTypes.empty() && behaviorSelectedIndex >= static_cast<int>(behaviorTypes.size()))) {
    reset(behaviorSelectedIndex, defaults.behaviorSelectedIndex, "behaviorSelectedIndex");
  }
}

}  // namespace vex
