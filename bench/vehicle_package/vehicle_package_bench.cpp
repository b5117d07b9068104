// Cost of one 50 Hz physics step per car for the vehicle package's core car (controller, input,
// engine, clutch, gearbox, differential, two axles, four wheels on the engine's wheel colliders,
// stability aids, aerodynamics, body tilt; the demo car without its sounds, lamps and effects,
// which bench/vehicle_effects weighs), side by side with Bullet's raycast vehicle with the
// same mass, wheel layout and suspension. Both drive circles under part throttle and steering.
// Each iteration steps both worlds once and times them apart: `ratio` is package / Bullet.
// `allocs/step` counts heap allocations of the package's frame (the goal is none).
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/chassis_skipping_raycaster.hpp"
#include "bench/support/package_world.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.02f;
constexpr float kThrottle = 0.5f;
constexpr float kSteer = 0.3f;
constexpr float kSpacing = 60.f;
constexpr int kWarmUpSteps = 100;
constexpr float kTravel = 0.2f;
constexpr float kSpring = 45000.f;
constexpr float kDamper = 2500.f;
// The package's engine gives about this much wheel force at half throttle in first gear.
constexpr float kBulletEngineForce = 2500.f;

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The package's cars on the engine's world, driving their circles from the start.
struct PackageWorld : bench::PackageWorld {
  explicit PackageWorld(int count)
      : bench::PackageWorld(TORV_DemoCarPrefab::kCoreName, count, kThrottle, kSteer, kSpacing) {
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }
};

// Bullet's raycast vehicle, each with a raycaster that skips its own chassis. Suspension
// stiffness and damping are per unit of chassis mass.
struct BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
  btBoxShape bodyShape{btVector3(0.9f, 0.3f, 2.1f)};
  btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<ChassisSkippingRaycaster>> raycasters;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  explicit BulletWorld(int count) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.addRigidBody(&ground);
    const float mass = TORV_DemoCarPrefab::kMass;
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = kSpring / mass;
    tuning.m_suspensionDamping = kDamper / mass;
    tuning.m_suspensionCompression = kDamper / mass;
    tuning.m_maxSuspensionTravelCm = kTravel * 100.f;
    tuning.m_frictionSlip = 1.f;
    const float track = TORV_DemoCarPrefab::kTrack;
    const float base = TORV_DemoCarPrefab::kWheelBase;
    const btVector3 places[4] = {
        {-track, 0, base}, {track, 0, base}, {-track, 0, -base}, {track, 0, -base}};
    for (int i = 0; i < count; ++i) {
      btVector3 inertia;
      bodyShape.calculateLocalInertia(mass, inertia);
      btTransform pose = btTransform::getIdentity();
      const Vector3 place = bench::PackageWorld::GridPlace(i, count, kSpacing);
      pose.setOrigin({place.x, place.y, place.z});
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &bodyShape, inertia);
      info.m_startWorldTransform = pose;
      auto body = std::make_unique<btRigidBody>(info);
      body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get());
      auto raycaster = std::make_unique<ChassisSkippingRaycaster>(world, *body);
      auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
      vehicle->setCoordinateSystem(0, 1, 2);
      for (int w = 0; w < 4; ++w) {
        vehicle->addWheel(places[w], btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel,
                          TORV_DemoCarPrefab::kWheelRadius, tuning, w < 2);
      }
      for (int w = 0; w < 4; ++w) {
        if (w >= 2) vehicle->applyEngineForce(kBulletEngineForce * kThrottle, w);
        if (w < 2) vehicle->setSteeringValue(kSteer * 40.f * SIMD_RADS_PER_DEG, w);
      }
      world.addAction(vehicle.get());
      bodies.push_back(std::move(body));
      raycasters.push_back(std::move(raycaster));
      vehicles.push_back(std::move(vehicle));
    }
    for (int i = 0; i < kWarmUpSteps; ++i) world.stepSimulation(kStep, 0);
  }
  ~BulletWorld() {
    for (auto& vehicle : vehicles) world.removeAction(vehicle.get());
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeRigidBody(&ground);
  }
};

void BM_PackageCarsAgainstBulletVehicles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PackageWorld package(count);
  BulletWorld bullet(count);
  double packageSeconds = 0.0;
  double bulletSeconds = 0.0;
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    package.Step();
    const auto middle = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - before;
    bullet.world.stepSimulation(kStep, 0);
    const auto end = std::chrono::steady_clock::now();
    packageSeconds += Seconds(middle - start);
    bulletSeconds += Seconds(end - middle);
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["package_us/car"] = packageSeconds / steps / count * 1e6;
  state.counters["bullet_us/car"] = bulletSeconds / steps / count * 1e6;
  state.counters["ratio"] = packageSeconds / bulletSeconds;
  state.counters["allocs/step"] = allocations / steps;
  // Both should be driving their circles by now.
  state.counters["package_kmh"] = package.cars.front()->AbsoluteSpeed();
  state.counters["bullet_kmh"] = bullet.bodies.front()->getLinearVelocity().length() * 3.6f;
}

// 500 steps (10 s of driving) per run, so every run sees the same laps.
BENCHMARK(BM_PackageCarsAgainstBulletVehicles)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex

BENCHMARK_MAIN();
