/*
 * Provides the cars and the simulated runtime the vehicle tests run on. ScriptedCar assembles a
 * car whose wheels report what a test writes, for checking single parts without real physics
 * contacts. VehicleTest owns the runtime and registers the demo assets, and DemoCarTest adds a
 * road and the demo car, driven through a shared input record. Tests change settings or the record
 * first and then advance time with Step, RunSeconds or Drive.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/scripted_wheel.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/clutch.hpp"
#include "game/vehicle/powertrain/differential.hpp"
#include "game/vehicle/powertrain/engine.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle/powertrain/stability.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/settings/ground_materials.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex::testing {

// A car on scripted wheels: the body floats (no gravity), each wheel reports what the test sets
// and records what it is given.
struct ScriptedCar {
  TORV_CarController* car = nullptr;
  TORV_VehicleInput* input = nullptr;
  TORV_Engine* engine = nullptr;
  TORV_Clutch* clutch = nullptr;
  TORV_Gearbox* gearbox = nullptr;
  TORV_Differential* differential = nullptr;
  TORV_Stability* stability = nullptr;
  TORV_Axle* front = nullptr;
  TORV_Axle* rear = nullptr;
  // Front left, front right, rear left, rear right.
  std::array<TORV_WheelCollider*, 4> wheels{};
  std::array<ScriptedWheel*, 4> physics{};

  struct Parts {
    bool powertrain = true;
    bool stability = false;
  };

  static ScriptedCar Build(Parts parts) {
    ScriptedCar built;
    // Stays open until Build returns, so parts, event links and wheel references are all in place
    // when construction is closed.
    LifeCycle::ConstructionScope building;
    GameObject* root = GameObject::Create("Scripted Car");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(1350.f);
    body->SetUseGravity(false);
    root->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.2f});
    built.car = root->AddComponent<TORV_CarController>();
    built.input = Child<TORV_VehicleInput>(*root, "Inputs");
    if (parts.powertrain) {
      built.engine = Child<TORV_Engine>(*root, "Engine");
      built.clutch = Child<TORV_Clutch>(*root, "Clutch");
      built.gearbox = Child<TORV_Gearbox>(*root, "Gearbox");
      built.differential = Child<TORV_Differential>(*root, "Differential");
      // Torque travels from engine to clutch to gearbox to differential; each part receives what
      // the one before it sends.
      built.engine->outputEvent.AddReceiver(*built.clutch);
      built.clutch->outputEvent.AddReceiver(*built.gearbox);
      built.gearbox->outputEvent.AddReceiver(*built.differential);
    }
    if (parts.stability) built.stability = Child<TORV_Stability>(*root, "Stability");
    auto* axles = Child<TORV_Axles>(*root, "Axles");
    built.front = Child<TORV_Axle>(axles->GetGameObject(), "Front");
    // The front axle steers and brakes, the rear one brakes and takes the handbrake. Neither is
    // marked as powered here.
    built.front->isSteer = built.front->isBrake = true;
    built.rear = Child<TORV_Axle>(axles->GetGameObject(), "Rear");
    built.rear->isBrake = built.rear->isHandbrake = true;
    const Vector3 places[4] = {
        {-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
    for (int i = 0; i < 4; ++i) {
      // Indices 0 and 1 go to the front axle, 2 and 3 to the rear; even ones are left, odd ones
      // right. Index 2 is thus the rear left wheel.
      TORV_Axle* axle = i < 2 ? built.front : built.rear;
      GameObject* object = GameObject::Create("Wheel " + std::to_string(i), &axle->GetTransform());
      object->GetTransform().SetLocalPosition(places[i]);
      built.physics[i] = object->AddComponent<ScriptedWheel>();
      built.physics[i]->SetRadius(0.35f);
      built.physics[i]->SetSuspensionDistance(0.2f);
      // The model is a sibling of the wheel object, not its child, so it does not inherit the
      // wheel's movement.
      GameObject* model = GameObject::Create("Model", &axle->GetTransform());
      model->GetTransform().SetLocalPosition(places[i]);
      built.wheels[i] = object->AddComponent<TORV_WheelCollider>();
      built.wheels[i]->wheelModel = &model->GetTransform();
      (i % 2 == 0 ? axle->leftWheelCollider : axle->rightWheelCollider) = built.wheels[i];
    }
    // Linked only now because the axles are created after the powertrain; a car built without one
    // has nothing to link.
    if (built.differential) built.differential->connectedAxle = built.rear;
    return built;
  }

  template <class T>
  static T* Child(GameObject& parent, const std::string& name) {
    // Each part gets its own child object, named after it, with the component on it.
    return GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
  }

  // Every wheel grounded on `collider` at rest height, with the given slips.
  void Ground(Collider* collider, float forwardSlip = 0.f, float sidewaysSlip = 0.f) const {
    for (ScriptedWheel* wheel : physics) {
      wheel->grounded = true;
      // The contact lies 0.5 m below the wheel: the radius of 0.35 plus 0.15 of the 0.2 m travel.
      // It is computed once, so call this again if the car has moved.
      wheel->hit.point = wheel->GetTransform().GetPosition() + Vector3{0, -0.5f, 0};
      wheel->hit.normal = Vector3::Up();
      wheel->hit.collider = collider;
      wheel->hit.forwardSlip = forwardSlip;
      wheel->hit.sidewaysSlip = sidewaysSlip;
      // Close to a quarter of the car's weight: 1350 × 9.81 / 4 is about 3311 N.
      wheel->hit.force = 3300.f;
    }
  }
};

// A headless runtime at 50 physics steps per second, one step per frame, with the package's
// shipped settings and ground table.
class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() : runtime_(Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}) {
    // Must equal the frame time above; that is what makes one frame exactly one physics step and
    // lets tests count steps.
    Time::SetFixedDeltaTime(0.02f);
    TORV_DemoGrounds::RegisterAssets();
    TORV_DemoCarPrefab::Register();
  }

  static TORV_Settings& Settings() { return *TORV_Settings::Instance(); }
  static TORV_GroundMaterials& Grounds() { return *TORV_GroundMaterials::Instance(); }

  // Advances by whole frames, so Step(5) is 0.1 s of simulated time.
  void Step(int frames = 1) { runtime_.RunFrames(frames); }
  void RunSeconds(float seconds) { runtime_.RunSeconds(seconds); }

  // Collects the log lines of a level while the test runs.
  std::vector<std::string>& Capture(LogLevel level) {
    sink_ = Log::AddSink([this, level](LogLevel written, std::string_view message) {
      if (written == level) lines_.emplace_back(message);
    });
    return lines_;
  }
  ~VehicleTest() override {
    // The sink writes into lines_ through this object, so it has to be gone before the members are
    // destroyed. An id of -1 means nothing was captured.
    if (sink_ >= 0) Log::RemoveSink(sink_);
  }

  // Declared first, so it is destroyed after all other members of the fixture and of the classes
  // derived from it.
  Runtime runtime_;
  int sink_ = -1;
  std::vector<std::string> lines_;
};

// The demo car on a flat asphalt road, driven by a record the test writes.
class DemoCarTest : public VehicleTest {
 protected:
  DemoCarTest() {
    // The box is 1 m high and centred at -0.5, which puts the road's surface at height 0. It
    // reaches 1000 m ahead of the car and 1000 m behind.
    GameObject* ground = GameObject::Create("Road", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    road_ = ground->AddComponent<BoxCollider>();
    road_->SetSize({400, 1, 2000});
    road_->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
    GameObject* root = Instantiate(TORV_DemoCarPrefab::kName, Vector3{0, 0.6f, 0});
    car_ = root->GetComponent<TORV_CarController>();
  }

  // Hands the record to the car every frame (a preset re-applied by the controller starts the
  // input component on a fresh record) while running `seconds`.
  void Drive(float seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
    // lands just below a whole number. 0.5 s gives 25 frames.
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      car_->VehicleInput()->OverrideInputs(record_);
      Step();
    }
  }
  // A fresh car at the start, with a cleared record.
  void Respawn() {
    // Destroyed at once, so the new car does not appear inside the old one. Pointers and
    // references to the old car's parts are invalid from here on, while record_ stays the same
    // object and only its contents are cleared.
    Object::DestroyImmediate(&car_->GetGameObject());
    car_ = Instantiate(TORV_DemoCarPrefab::kName, Vector3{0, 0.6f, 0})
               ->GetComponent<TORV_CarController>();
    *record_ = TORV_Inputs();
  }
  float ForwardPosition() const { return car_->GetTransform().GetPosition().z; }

  BoxCollider* road_ = nullptr;
  TORV_CarController* car_ = nullptr;
  // Shared with the car's input component, so writing to it between calls of Drive changes what
  // the car is told to do.
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
};

}  // namespace vex::testing
