#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/particles/particles.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/demo/demo_customization.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {

// The demo car on the road with its customization, keeping its loadout in a store of its own.
class CustomizationTest : public DemoCarTest {
 protected:
  CustomizationTest() {
    KeyValueStore::Instance().Open(dir_.Path() / "prefs.sqlite3");
    customizer_ = TORV_Customizer::Of(car_);
    customizer_->saveOnChange = true;
  }
  ~CustomizationTest() override { KeyValueStore::Instance().Close(); }

  // A demo car named `name`, placed as a scene builder places it: named before it wakes.
  static TORV_CarController* PlaceCar(const std::string& name, float x) {
    GameObject* root = nullptr;
    {
      LifeCycle::ConstructionScope building;
      root = Instantiate(TORV_DemoCarPrefab::kName, Vector3{x, 0.6f, 0.f});
      root->SetName(name);
    }
    return root->GetComponent<TORV_CarController>();
  }

  static KeyValueStore& Store() { return KeyValueStore::Instance(); }
  // The loadout stored for `customizer`; none when nothing readable is stored.
  static std::optional<TORV_CustomizationLoadout> Stored(TORV_Customizer& customizer) {
    if (!Store().HasKey(customizer.LoadoutKey())) return std::nullopt;
    return JsonRecord::Read<TORV_CustomizationLoadout>(Store().GetString(customizer.LoadoutKey()));
  }
  std::optional<TORV_CustomizationLoadout> Stored() { return Stored(*customizer_); }

  // The car's lamps and wheel effects, made before its first frame.
  void TakeLightsAndParticles() {
    lamps_.clear();
    for (const Ref<TORV_Light>& lamp : car_->Lights()->allLights) {
      if (lamp) lamps_.push_back(lamp.Get());
    }
    particles_ = car_->Particles();
  }
  // The first dust system of the first wheel that has one.
  ParticleSystem* FirstDust() {
    for (const WheelParticles& wheel : particles_->wheelParticles) {
      for (const Ref<ParticleSystem>& system : wheel.allWheelParticles) {
        if (system) return system.Get();
      }
    }
    return nullptr;
  }

  TempDir dir_;
  TORV_Customizer* customizer_ = nullptr;
  std::vector<TORV_Light*> lamps_;
  TORV_Particles* particles_ = nullptr;
};

}  // namespace vex::testing
