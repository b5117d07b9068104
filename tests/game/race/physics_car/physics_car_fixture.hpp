#pragma once

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/scripted_wheel.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/data/replay/replay_texts.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/physics_car/physics_car_texts.hpp"
#include "game/race/presentation/wheel_effects.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex::testing {

// A physical car test: one physics step per frame. `ScriptedCar` builds a weightless car whose
// four wheels report what the test scripts, so that the car's own rules can be watched step by
// step; its body flies without gravity, so the velocity the test sets is the car's speed.
class PhysicsCarTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GroundSurfaces::GetOrCreate();
  }

  CarPhysics& ScriptedCar() {
    GameObject* root = GameObject::Create("car", Vector3(0, 5, 0), Quaternion::Identity());
    root->SetActive(false);
    body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0.05f);
    auto* set = root->AddComponent<WheelSet>();
    Ref<CarWheel>* slots[4] = {&set->frontLeft, &set->frontRight, &set->rearLeft, &set->rearRight};
    for (int i = 0; i < 4; ++i) {
      GameObject* object = GameObject::Create("wheel", &root->GetTransform());
      object->GetTransform().SetLocalPosition(
          Vector3(i % 2 ? 0.8f : -0.8f, 0, i < 2 ? 1.3f : -1.3f));
      wheels[i] = object->AddComponent<ScriptedWheel>();
      carWheels[i] = object->AddComponent<CarWheel>();
      *slots[i] = Ref<CarWheel>(carWheels[i]);
    }
    wheelSet = set;
    car = root->AddComponent<CarPhysics>();
    car->gearRatios = {-3.0f, 0.0f, 3.0f, 2.0f, 1.4f};
    car->finalDrive = 3.5f;
    car->rearWheelsDriven = true;
    for (int i = 0; i < 4; ++i) {
      Ref<PhysicsWheel>* refs[4] = {&car->frontLeftWheel, &car->frontRightWheel,
                                    &car->rearLeftWheel, &car->rearRightWheel};
      *refs[i] = Ref<PhysicsWheel>(wheels[i]);
    }
    root->SetActive(true);
    return *car;
  }

  // A ground collider of `layer` that the scripted wheels stand on.
  Collider* Ground(int layer) {
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(layer);
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({10, 1, 10});
    return box;
  }

  void StandOn(Collider* ground, float forwardSlip, float sidewaysSlip) {
    for (ScriptedWheel* wheel : wheels) {
      wheel->grounded = true;
      wheel->hit.collider = Ref<Collider>(ground);
      wheel->hit.forwardSlip = forwardSlip;
      wheel->hit.sidewaysSlip = sidewaysSlip;
    }
  }

  // Flies the car forward at `kmh` (as the car counts speed) for one physics step.
  void StepAt(float kmh) {
    body->SetVelocity(Vector3(0, 0, kmh / 3.6f / CarPhysics::kVelocityScale));
    runtime.Step();
  }

  Runtime runtime{Runtime::Settings{true, 0.02f}};
  Rigidbody* body = nullptr;
  CarPhysics* car = nullptr;
  WheelSet* wheelSet = nullptr;
  ScriptedWheel* wheels[4] = {};
  CarWheel* carWheels[4] = {};
};

}  // namespace vex::testing
