#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/visuals/light.hpp"
#include "game/vehicle/visuals/lights.hpp"
#include "game/vehicle/visuals/particles.hpp"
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
    customizer_ = car_->Customizer();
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

  // Gives the car lights (one lamp of each type, each a distinct colour) and ground-dust
  // systems (two per wheel).
  void AddLightsAndParticles() {
    GameObject& root = car_->GetGameObject();
    auto* lights = GameObject::Create("Lights", &root.GetTransform())->AddComponent<TORV_Lights>();
    for (int type = 0; type <= static_cast<int>(TORV_Light::LightType::IndicatorRightLight);
         ++type) {
      GameObject* lamp =
          GameObject::Create("Lamp " + std::to_string(type), &lights->GetTransform());
      lamp->AddComponent<Light>()->SetColor({0.1f * static_cast<float>(type), 0.5f, 0.5f, 1.f});
      auto* light = lamp->AddComponent<TORV_Light>();
      light->lightType = static_cast<TORV_Light::LightType>(type);
      lamps_.push_back(light);
    }
    particles_ =
        GameObject::Create("Particles", &root.GetTransform())->AddComponent<TORV_Particles>();
    for (const Ref<TORV_WheelCollider>& wheel : car_->AllWheelColliders()) {
      WheelParticles entry{wheel, {}};
      for (int ground = 0; ground < 2; ++ground) {
        GameObject* dust = GameObject::Create("Dust", &particles_->GetTransform());
        auto* system = dust->AddComponent<ParticleSystem>();
        system->main.startColor = {0.6f, 0.55f, 0.5f, 0.5f};
        entry.allWheelParticles.emplace_back(system);
      }
      particles_->wheelParticles.push_back(std::move(entry));
    }
  }

  TempDir dir_;
  TORV_Customizer* customizer_ = nullptr;
  std::vector<TORV_Light*> lamps_;
  TORV_Particles* particles_ = nullptr;
};

}  // namespace vex::testing
