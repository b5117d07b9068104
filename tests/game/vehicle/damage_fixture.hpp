#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/damage/detachable_part.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle_setup/demo/demo_car_addons.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex::testing {

// A hit of `impulse` N·s at a world point.
inline ContactPoint ContactAt(const Vector3& point) {
  ContactPoint contact;
  contact.point = point;
  return contact;
}

// Vertices of the damage component's meshes that differ from their shape at start.
inline int MovedVertices(const TORV_Damage& damage) {
  int moved = 0;
  for (std::size_t i = 0; i < damage.meshFilters.size(); ++i) {
    MeshFilter* filter = damage.meshFilters[i].Get();
    if (!filter) continue;
    const std::vector<Vector3>& now = filter->GetMesh()->Vertices();
    const std::vector<Vector3>& start = damage.originalMeshes[i].meshVerts;
    for (std::size_t j = 0; j < now.size() && j < start.size(); ++j) {
      if (!(now[j] == start[j])) ++moved;
    }
  }
  return moved;
}

// The equipped demo car on a flat road (no scene manager: damage is written at once).
class EquippedCarTest : public DemoCarTest {
 protected:
  EquippedCarTest() {
    TORV_DemoCarAddons::Register();
    Object::DestroyImmediate(&car_->GetGameObject());
    car_ = Spawn(Vector3{0, 0.6f, 0});
    damage_ = car_->Damage();
    Step();
  }
  static TORV_CarController* Spawn(const Vector3& place) {
    return Instantiate(TORV_DemoCarAddons::kName, place)->GetComponent<TORV_CarController>();
  }
  // Lets the scene manager report background steps usable (or not).
  static void UseBackgroundSteps(bool usable) {
    TORV_SceneManager& manager = TORV_SceneManager::Instance();
    manager.multithreadingSupported = usable;
    manager.threadCheckStarted = manager.threadCheckFinished = true;
  }
  // A point on the front bumper, world space.
  Vector3 FrontBumper(float x = 0.f) const {
    return car_->GetTransform().TransformPoint({x, 0.4f, 2.1f});
  }
  // Runs frames until `done` holds; background steps take real time, so this waits up to 10 s
  // of it.
  template <class Done>
  bool WaitFor(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Until the damage has nothing left to write.
  void Settle() {
    Step();
    ASSERT_TRUE(WaitFor([this] {
      return !damage_->IsChainRunning() && !(damage_->deformNow && !damage_->deformed) &&
             !(damage_->repairNow && !damage_->repaired);
    }));
  }

  TORV_Damage* damage_ = nullptr;
};

}  // namespace vex::testing
