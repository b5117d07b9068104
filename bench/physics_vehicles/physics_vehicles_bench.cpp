// Cost of one 50 Hz physics step per four-wheel car: our wheel collider on the engine's physics
// world against Bullet's own raycast vehicle with the same mass, wheel layout and suspension.
// Every car drives a circle under constant throttle and steering. `allocs/step` counts heap
// allocations per step of the engine's world (the goal is none).
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/wheel_collider.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.02f;
constexpr float kMass = 1500.f;
constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.3f;
constexpr float kSpring = 35000.f;
constexpr float kDamper = 4500.f;
constexpr float kMotorTorque = 100.f;
constexpr float kSteerDegrees = 10.f;
constexpr float kSpacing = 40.f;
constexpr int kWarmUpSteps = 50;
const btVector3 kHalfBody(0.9f, 0.25f, 2.f);
const btVector3 kWheelPlaces[4] = {
    {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};

btVector3 GridPlace(int index, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  return {(index % side) * kSpacing, 0.45f, (index / side) * kSpacing};
}

void BM_WheelColliderCars(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  PhysicsWorld& world = PhysicsWorld::Get();
  GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
  ground->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
  std::vector<GameObject*> roots{ground};
  for (int i = 0; i < cars; ++i) {
    const btVector3 place = GridPlace(i, cars);
    GameObject* car =
        GameObject::Create("Car", Vector3{place.x(), place.y(), place.z()}, Quaternion::Identity());
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.f});
    car->AddComponent<Rigidbody>()->SetMass(kMass);
    for (int w = 0; w < 4; ++w) {
      GameObject* object = GameObject::Create("Wheel", &car->GetTransform());
      const btVector3& local = kWheelPlaces[w];
      object->GetTransform().SetLocalPosition({local.x(), local.y(), local.z()});
      auto* wheel = object->AddComponent<WheelCollider>();
      wheel->SetRadius(kRadius);
      wheel->SetSuspensionDistance(kTravel);
      wheel->SetSuspensionSpring({kSpring, kDamper, 0.5f});
      wheel->ConfigureVehicleSubsteps(5, 9, 6);
      if (w >= 2) wheel->SetMotorTorque(kMotorTorque);
      if (w < 2) wheel->SetSteerAngle(kSteerDegrees);
    }
    roots.push_back(car);
  }
  for (int i = 0; i < kWarmUpSteps; ++i) {
    world.OnFixedStep(kStep);
    world.OnAfterFixedStep();
  }
  const long allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    world.OnFixedStep(kStep);
    world.OnAfterFixedStep();
  }
  const double steps = static_cast<double>(state.iterations());
  // Both kinds should be driving their circles at a similar speed by now.
  state.counters["speed"] = roots[1]->GetComponent<Rigidbody>()->GetVelocity().Magnitude();
  state.counters["allocs/step"] = (bench::AllocationCount() - allocationsBefore) / steps;
  state.counters["per_car"] =
      benchmark::Counter(steps * cars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  for (GameObject* root : roots) Object::DestroyImmediate(root);
}

// Bullet's raycast vehicle: suspension stiffness and damping are per unit of chassis mass.
struct BulletVehicleWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // A true plane: Bullet's rays meet it exactly (its rays at a huge box are approximate).
  btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
  btBoxShape bodyShape{kHalfBody};
  // The vehicle's default raycaster only stands on rigid bodies.
  btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  explicit BulletVehicleWorld(int cars) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.addRigidBody(&ground);
    raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = kSpring / kMass;
    tuning.m_suspensionDamping = kDamper / kMass;
    tuning.m_suspensionCompression = kDamper / kMass;
    tuning.m_maxSuspensionTravelCm = kTravel * 100.f;
    tuning.m_frictionSlip = 1.f;
    for (int i = 0; i < cars; ++i) {
      btVector3 inertia;
      bodyShape.calculateLocalInertia(kMass, inertia);
      btTransform pose = btTransform::getIdentity();
      pose.setOrigin(GridPlace(i, cars));
      btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &bodyShape, inertia);
      info.m_startWorldTransform = pose;
      auto body = std::make_unique<btRigidBody>(info);
      body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get());
      auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
      vehicle->setCoordinateSystem(0, 1, 2);
      for (int w = 0; w < 4; ++w) {
        vehicle->addWheel(kWheelPlaces[w], btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel,
                          kRadius, tuning, w < 2);
      }
      for (int w = 0; w < 4; ++w) {
        if (w >= 2) vehicle->applyEngineForce(kMotorTorque / kRadius, w);
        if (w < 2) vehicle->setSteeringValue(kSteerDegrees * SIMD_RADS_PER_DEG, w);
      }
      world.addAction(vehicle.get());
      bodies.push_back(std::move(body));
      vehicles.push_back(std::move(vehicle));
    }
  }
  ~BulletVehicleWorld() {
    for (auto& vehicle : vehicles) world.removeAction(vehicle.get());
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeRigidBody(&ground);
  }
};

void BM_BulletRaycastVehicles(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  BulletVehicleWorld bullet(cars);
  for (int i = 0; i < kWarmUpSteps; ++i) bullet.world.stepSimulation(kStep, 0);
  for (auto _ : state) bullet.world.stepSimulation(kStep, 0);
  state.counters["speed"] = bullet.bodies.front()->getLinearVelocity().length();
  state.counters["per_car"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * cars,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The run's query load: traffic cars (boxes moved by transform writes) passing trigger zones,
// and a burst of rays each frame after the cars moved. `allocs/ray` and `allocs/step` (the
// physics step with its trigger checks) should read 0.
void BM_RaysAmongTraffic(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  PhysicsWorld& world = PhysicsWorld::Get();
  std::vector<GameObject*> zones;
  for (int i = 0; i < 4; ++i) {
    GameObject* zone =
        GameObject::Create("Zone", Vector3{0, 2, i * cars * 2.f}, Quaternion::Identity());
    zone->SetLayer(LayerMask::kIgnoreRaycastLayer);  // the rays below measure the traffic alone
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({20, 4, 10});
    box->SetTrigger(true);
    zones.push_back(zone);
  }
  std::vector<GameObject*> traffic;
  for (int i = 0; i < cars; ++i) {
    GameObject* car = GameObject::Create("Traffic", Vector3{(i % 4) * 4.f - 6.f, 0.8f, i * 8.f},
                                         Quaternion::Identity());
    car->AddComponent<BoxCollider>()->SetSize({2, 1.6f, 4.5f});
    traffic.push_back(car);
  }
  constexpr int kRaysPerFrame = 13 + 3 * 5;
  RaycastHit hit;
  float drift = 0.f;
  long hits = 0;
  long rayAllocations = 0;
  long stepAllocations = 0;
  for (auto _ : state) {
    drift += 0.1f;
    for (GameObject* car : traffic) {
      Vector3 position = car->GetTransform().GetPosition();
      position.z = std::fmod(position.z + 0.3f, cars * 8.f);
      car->GetTransform().SetPosition(position);
    }
    // Transform writes allocate in the engine core; only the rays (and the sync of the moved
    // cars they start with) are counted.
    const long before = bench::AllocationCount();
    for (int r = 0; r < kRaysPerFrame; ++r) {
      const Vector3 origin{std::sin(drift + r) * 6.f, 0.8f, -5.f};
      hits += Physics::Raycast(origin, Vector3::Forward(), hit, 60.f) ? 1 : 0;
    }
    rayAllocations += bench::AllocationCount() - before;
    const long beforeStep = bench::AllocationCount();
    world.OnFixedStep(kStep);
    world.OnAfterFixedStep();
    world.OnAfterUpdate();
    stepAllocations += bench::AllocationCount() - beforeStep;
  }
  const double rays = static_cast<double>(state.iterations()) * kRaysPerFrame;
  state.counters["allocs/ray"] = rayAllocations / rays;
  state.counters["allocs/step"] = stepAllocations / static_cast<double>(state.iterations());
  state.counters["per_ray"] =
      benchmark::Counter(rays, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hit_share"] = hits / rays;
  for (GameObject* car : traffic) Object::DestroyImmediate(car);
  for (GameObject* zone : zones) Object::DestroyImmediate(zone);
}

// 500 steps (10 s of driving) per run, so every run sees the same laps.
BENCHMARK(BM_WheelColliderCars)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRaycastVehicles)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaysAmongTraffic)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();
