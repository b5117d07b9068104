#include "game/vehicle/addons/lod.hpp"

#include <algorithm>

#include "engine/core/static_state.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

// The scene manager every vehicle's level of detail reads, and when a scene without one is
// searched again.
Ref<TORV_SceneManager>& SceneManagerSlot() {
  static Ref<TORV_SceneManager> manager;
  return manager;
}

float& NextManagerSearch() {
  static float next = 0.f;
  return next;
}

// The manager found and the time of the next search go with the world they were found in.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    SceneManagerSlot() = nullptr;
    NextManagerSearch() = 0.f;
  });
  return true;
}();

void Switch(Behaviour* part, bool on) {
  if (part && part->IsEnabled() != on) part->SetEnabled(on);
}

}  // namespace

bool TORV_LOD::RegisterInto(TORV_MainComponent& car) {
  car.levelOfDetail = this;
  return true;
}

float TORV_LOD::GetLODFactor() const {
  // A factor below 0.1 gives a negative share, which counts as none.
  return 0.5f + std::clamp((lodFactor - 0.1f) / 0.9f, 0.f, 1.f);
}

int TORV_LOD::LevelAt(float distance) const {
  const float factor = GetLODFactor();
  for (int level = 0; level < 3; ++level) {
    if (distance < kLevelDistances[level] * factor) return level;
  }
  return 3;
}

int TORV_LOD::ComputedLevel() {
  // A scene without a manager is searched again once a second for all vehicles, not every
  // frame for each.
  if (!SceneManagerSlot() && Time::ScaledTime() >= NextManagerSearch()) {
    SceneManagerSlot() = TORV_SceneManager::Find();
    NextManagerSearch() = Time::ScaledTime() + 1.f;
  }
  const TORV_SceneManager* manager = SceneManagerSlot().Get();
  const Camera* camera = manager ? manager->mainCamera.Get() : nullptr;
  if (!camera) return 0;
  return LevelAt(
      Vector3::Distance(GetTransform().GetPosition(), camera->GetTransform().GetPosition()));
}

void TORV_LOD::ApplyLevel(int level) {
  currentLODLevel = level;
  TORV_CarController* car = carController.Get();
  if (!car) return;
  const bool full = level == 0;
  for (const Ref<TORV_WheelCollider>& wheel : car->AllWheelColliders()) {
    if (!wheel) continue;
    wheel->alignWheelModel = full;
    wheel->drawSkidmarks = full;
  }
  Switch(car->Lights(), full);
  Switch(car->VehicleAudio(), level <= 1);
  Switch(car->AeroDynamics(), full);
  Switch(car->Stability(), full);
  Switch(car->Damage(), full);
  Switch(car->Particles(), full);
  if (TORV_OtherAddons* addons = car->OtherAddons()) Switch(addons->GetWheelBlur(), full);
}

void TORV_LOD::ResetState() {
  currentLODLevel = previousLODLevel = 0;
  ApplyLevel(0);
}

void TORV_LOD::OnEnable() {
  TORV_Component::OnEnable();
  ApplyLevel(currentLODLevel);
}

void TORV_LOD::Update() {
  int level = 0;
  if (forceToFirstLevel) {
    ApplyLevel(0);
  } else if (forceToLowestDetail) {
    level = 2;
    ApplyLevel(level);
  } else {
    level = ComputedLevel();
    if (level != previousLODLevel) ApplyLevel(level);
  }
  previousLODLevel = level;
}

}  // namespace vex
