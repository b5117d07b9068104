// Cost of one 50 Hz physics step per four-wheel car: our wheel collider on the engine's physics
// world against Bullet's own raycast vehicle with the same mass, wheel layout and suspension.
// Every car drives a circle under constant throttle and steering, 40 m from its neighbours.
//
// The work per car and step on each side:
// - ours: the engine's step around Bullet's (transform sync in and out, damping), then per wheel
//   one ray down the suspension, the spring and damper, and the tyre model solved in sub-steps
//   (here 9 below 5 m/s, 6 above: the cars drive at about 4 m/s), each sub-step with its own
//   slip, grip curve and friction ellipse, with the wheel's spin and the body sharing the force;
// - Bullet: per wheel one ray and the spring, then one friction pass for the whole vehicle
//   (a sideways impulse per wheel solved against the chassis, and the engine force).
// The Bullet line to compare with gives each car a raycaster that skips its own chassis, as a
// game sets it up; the default raycaster, whose rays start inside their chassis and test it every
// step, is kept as a labelled extra line. `vs_bullet` is our time over that of the chassis-skipping
// Bullet vehicles with as many cars (goal: at most 1.0 at 100 and 400 cars). `allocs/step` counts
// heap allocations per step of the engine's world (goal: none). A run whose cars do not all drive
// on all four wheels at the end fails with an error in place of its figures.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/chassis_skipping_raycaster.hpp"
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
constexpr int kTimedSteps = 500;  // 10 s of driving, so that every run sees the same laps
// After the warm-up and the timed steps every car must be this fast and this far from its start.
constexpr float kMinSpeed = 2.f;
constexpr float kMinTravel = 10.f;
const btVector3 kHalfBody(0.9f, 0.25f, 2.f);
const btVector3 kWheelPlaces[4] = {
    {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};

btVector3 GridPlace(int index, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  return {(index % side) * kSpacing, 0.45f, (index / side) * kSpacing};
}

// Why a car does not count as driving: it stands, slides, flipped, or a wheel left the ground.
std::string DrivingFault(int car, const btVector3& start, const btVector3& position, float speed,
                         int wheelsDown, float upright) {
  std::string fault;
  if (speed < kMinSpeed) fault = "drives at " + std::to_string(speed) + " m/s";
  if ((position - start).length() < kMinTravel) fault = "stayed near its start";
  if (wheelsDown < 4) fault = "has " + std::to_string(wheelsDown) + " wheels on the ground";
  if (upright < 0.9f) fault = "is not upright";
  return fault.empty() ? fault : "car " + std::to_string(car) + " " + fault;
}

enum class Raycaster {
  SkipsOwnChassis,  // as a game sets it up
  Default,          // rays start inside the chassis and test it
};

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
  // The vehicle's raycasters only stand on rigid bodies.
  btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btVehicleRaycaster>> raycasters;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  BulletVehicleWorld(int cars, Raycaster kind) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.addRigidBody(&ground);
    if (kind == Raycaster::Default) {
      raycasters.push_back(std::make_unique<btDefaultVehicleRaycaster>(&world));
    }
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
      if (kind == Raycaster::SkipsOwnChassis) {
        raycasters.push_back(std::make_unique<ChassisSkippingRaycaster>(world, *body));
      }
      auto vehicle =
          std::make_unique<btRaycastVehicle>(tuning, body.get(), raycasters.back().get());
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

  void Step() { world.stepSimulation(kStep, 0); }

  std::string DrivingFaults() const {
    const int cars = static_cast<int>(vehicles.size());
    for (int i = 0; i < cars; ++i) {
      const btRaycastVehicle& vehicle = *vehicles[i];
      int wheelsDown = 0;
      for (int w = 0; w < vehicle.getNumWheels(); ++w) {
        if (vehicle.getWheelInfo(w).m_raycastInfo.m_isInContact) ++wheelsDown;
      }
      const btRigidBody& body = *bodies[i];
      const btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
      std::string fault = DrivingFault(i, GridPlace(i, cars), body.getWorldTransform().getOrigin(),
                                       body.getLinearVelocity().length(), wheelsDown, up.y());
      if (!fault.empty()) return fault;
    }
    return {};
  }

  double MeanSpeed() const {
    double total = 0;
    for (const auto& body : bodies) total += body->getLinearVelocity().length();
    return total / static_cast<double>(bodies.size());
  }
};

// Wall time of the timed steps of `cars` chassis-skipping Bullet vehicles, for the ratio.
double BulletSeconds(int cars) {
  BulletVehicleWorld bullet(cars, Raycaster::SkipsOwnChassis);
  for (int i = 0; i < kWarmUpSteps; ++i) bullet.Step();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedSteps; ++i) bullet.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct WheelCar {
  GameObject* root = nullptr;
  Rigidbody* body = nullptr;
  WheelCollider* wheels[4] = {};
};

std::string DrivingFaults(const std::vector<WheelCar>& cars) {
  const int count = static_cast<int>(cars.size());
  for (int i = 0; i < count; ++i) {
    const WheelCar& car = cars[i];
    int wheelsDown = 0;
    for (const WheelCollider* wheel : car.wheels) wheelsDown += wheel->IsGrounded() ? 1 : 0;
    const Vector3 position = car.root->GetTransform().GetPosition();
    std::string fault = DrivingFault(i, GridPlace(i, count), {position.x, position.y, position.z},
                                     car.body->GetVelocity().Magnitude(), wheelsDown,
                                     car.root->GetTransform().Up().y);
    if (!fault.empty()) return fault;
  }
  return {};
}

void BM_WheelColliderCars(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PhysicsWorld& world = PhysicsWorld::Get();
  GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
  ground->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
  std::vector<WheelCar> cars(count);
  for (int i = 0; i < count; ++i) {
    const btVector3 place = GridPlace(i, count);
    WheelCar& car = cars[i];
    car.root =
        GameObject::Create("Car", Vector3{place.x(), place.y(), place.z()}, Quaternion::Identity());
    car.root->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.f});
    car.body = car.root->AddComponent<Rigidbody>();
    car.body->SetMass(kMass);
    for (int w = 0; w < 4; ++w) {
      GameObject* object = GameObject::Create("Wheel", &car.root->GetTransform());
      const btVector3& local = kWheelPlaces[w];
      object->GetTransform().SetLocalPosition({local.x(), local.y(), local.z()});
      auto* wheel = object->AddComponent<WheelCollider>();
      wheel->SetRadius(kRadius);
      wheel->SetSuspensionDistance(kTravel);
      wheel->SetSuspensionSpring({kSpring, kDamper, 0.5f});
      wheel->ConfigureVehicleSubsteps(5, 9, 6);
      if (w >= 2) wheel->SetMotorTorque(kMotorTorque);
      if (w < 2) wheel->SetSteerAngle(kSteerDegrees);
      car.wheels[w] = wheel;
    }
  }
  for (int i = 0; i < kWarmUpSteps; ++i) {
    world.OnFixedStep(kStep);
    world.OnAfterFixedStep();
  }
  const long allocationsBefore = bench::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.OnFixedStep(kStep);
    world.OnAfterFixedStep();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double steps = static_cast<double>(state.iterations());
  const long allocations = bench::AllocationCount() - allocationsBefore;
  const std::string fault = DrivingFaults(cars);
  double speed = 0;
  for (const WheelCar& car : cars) speed += car.body->GetVelocity().Magnitude() / count;
  Object::DestroyImmediate(ground);
  for (WheelCar& car : cars) Object::DestroyImmediate(car.root);
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  state.SetLabel("rays + sub-stepped tyre model");
  state.counters["speed"] = speed;
  state.counters["allocs/step"] = allocations / steps;
  state.counters["per_car"] =
      benchmark::Counter(steps * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["vs_bullet"] = seconds / BulletSeconds(count);
}

void RunBulletVehicles(benchmark::State& state, Raycaster kind) {
  const int cars = static_cast<int>(state.range(0));
  BulletVehicleWorld bullet(cars, kind);
  for (int i = 0; i < kWarmUpSteps; ++i) bullet.Step();
  for (auto _ : state) bullet.Step();
  if (const std::string fault = bullet.DrivingFaults(); !fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  state.SetLabel(kind == Raycaster::Default ? "default raycaster: rays also test own chassis"
                                            : "rays skip own chassis + one friction pass");
  state.counters["speed"] = bullet.MeanSpeed();
  state.counters["per_car"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * cars,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BulletRaycastVehicles(benchmark::State& state) {
  RunBulletVehicles(state, Raycaster::SkipsOwnChassis);
}

void BM_BulletRaycastVehiclesDefaultRaycaster(benchmark::State& state) {
  RunBulletVehicles(state, Raycaster::Default);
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

BENCHMARK(BM_WheelColliderCars)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRaycastVehicles)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRaycastVehiclesDefaultRaycaster)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaysAmongTraffic)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();
