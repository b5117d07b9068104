#include "game/vehicle/ai/ai.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/navigation/nav_mesh.hpp"
#include "engine/physics/navigation/nav_mesh_agent.hpp"
#include "game/vehicle/ai/brake_zone.hpp"
#include "game/vehicle/ai/waypoint.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/demo/demo_circuit.hpp"
#include "game/vehicle_setup/demo/demo_driver_addons.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::VehicleTest;

constexpr float kFrame = 0.02f;

float DistanceToSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  const Vector3 flatPoint{point.x, 0, point.z};
  const Vector3 from{a.x, 0, a.z};
  const Vector3 line = Vector3{b.x, 0, b.z} - from;
  const float t = std::clamp(Vector3::Dot(flatPoint - from, line) / line.SqrMagnitude(), 0.f, 1.f);
  return Vector3::Distance(flatPoint, from + line * t);
}

float DistanceToLoop(const Vector3& point, const std::vector<Vector3>& loop) {
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < loop.size(); ++i) {
    nearest = std::min(nearest, DistanceToSegment(point, loop[i], loop[(i + 1) % loop.size()]));
  }
  return nearest;
}

// A flat square of asphalt with its navigation mesh, and AI cars on it.
class AITest : public VehicleTest {
 protected:
  AITest() { TORV_DemoDriverAddons::RegisterAICar(); }

  void AddGround() {
    GameObject* ground = GameObject::Create("Ground", Vector3{0, -0.5f, 0}, Quaternion::Identity());
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({200, 1, 200});
    box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
  }
  static GameObject& AddBlock(const Vector3& centre, const Vector3& size) {
    GameObject* block = GameObject::Create("Block", centre, Quaternion::Identity());
    block->AddComponent<BoxCollider>()->SetSize(size);
    return *block;
  }
  static void Bake() {
    NavMeshBuildSettings settings;
    settings.agentRadius = 1.5f;
    settings.agentHeight = 1.f;
    settings.cellSize = 0.5f;
    ASSERT_TRUE(NavMesh::Get().Build(settings));
  }
  // A route of the given points, in a container made after them.
  static TORV_AIWaypointsContainer& AddRoute(const std::vector<Vector3>& points,
                                             float speed = 100.f) {
    GameObject* route = GameObject::Create("Route");
    for (const Vector3& point : points) {
      GameObject* waypoint = GameObject::Create("Waypoint", &route->GetTransform());
      waypoint->GetTransform().SetPosition(point);
      waypoint->AddComponent<TORV_Waypoint>()->targetSpeed = speed;
    }
    return *route->AddComponent<TORV_AIWaypointsContainer>();
  }
  TORV_AI& SpawnAI(const Vector3& place, float yaw = 0.f) {
    GameObject* root =
        Instantiate(TORV_DemoDriverAddons::kAICarName, place, Quaternion::Euler(0, yaw, 0));
    TORV_AI& driver = *root->GetComponent<TORV_CarController>()->OtherAddons()->GetAI();
    return driver;
  }
};

TEST_F(AITest, ACarLapsTheDemoCircuitWithinALaneAndSlowsInItsBrakeZones) {
  TORV_DemoCircuit::Build();
  TORV_AI& driver = TORV_DemoCircuit::SpawnCar(0, 1);
  TORV_CarController& car = *driver.CarController();
  const std::vector<Vector3> route = TORV_DemoCircuit::RoutePoints();
  float worst = 0.f;
  float fastest = 0.f;
  std::vector<float> zoneExits;
  float lastInZone = -1.f;
  for (float t = 0.f; t < 50.f && driver.lapCount < 1; t += kFrame) {
    Step();
    fastest = std::max(fastest, car.speed);
    if (t > 3.f) worst = std::max(worst, DistanceToLoop(car.GetTransform().GetPosition(), route));
    if (driver.activeBrakeZone) {
      lastInZone = car.speed;
    } else if (lastInZone >= 0.f) {
      zoneExits.push_back(lastInZone);
      lastInZone = -1.f;
    }
  }
  EXPECT_EQ(driver.lapCount, 1);
  EXPECT_EQ(driver.StuckRecoveries(), 0);
  EXPECT_LT(worst, TORV_DemoCircuit::kLaneWidth);
  // Faster than the zones on the straights, down to the zones' speed by the bends.
  EXPECT_GT(fastest, TORV_DemoCircuit::kBrakeZoneSpeed + 15.f);
  ASSERT_EQ(zoneExits.size(), 2u);
  for (float exit : zoneExits) EXPECT_LT(exit, TORV_DemoCircuit::kBrakeZoneSpeed + 1.f);
}

TEST_F(AITest, ACarWithItsNoseOnAWallBacksOutAndDrivesRoundIt) {
  AddGround();
  AddBlock({0, 1.f, 3.f}, {40.f, 2.f, 1.f});
  Bake();
  AddRoute({{0, 0, 40.f}});
  TORV_AI& driver = SpawnAI({0, 0.6f, 0});
  TORV_CarController& car = *driver.CarController();
  float standing = 0.f;
  float reverseStart = -1.f;
  float reverseEnd = -1.f;
  float standingAtReverse = 0.f;
  bool wasReversing = false;
  for (float t = 0.f; t < 60.f && driver.waypointsPassed < 1; t += kFrame) {
    Step();
    standing = std::abs(car.speed) <= TORV_AI::kStuckSpeed ? standing + kFrame : 0.f;
    if (driver.reversing && reverseStart < 0.f) {
      reverseStart = t;
      standingAtReverse = standing;
    }
    // Decided in the step after the stuck check set the flag.
    if (wasReversing && driver.reversing) {
      EXPECT_EQ(driver.throttle, 0.f);
      EXPECT_EQ(driver.brake, 1.f);
    }
    if (reverseStart >= 0.f && reverseEnd < 0.f && !driver.reversing) reverseEnd = t;
    wasReversing = driver.reversing;
  }
  ASSERT_GE(reverseStart, 0.f) << "the car never backed out";
  EXPECT_GE(driver.StuckRecoveries(), 1);
  // It stood for two seconds first, and backed out until it was free.
  EXPECT_NEAR(standingAtReverse, TORV_AI::kStuckSeconds, 0.1f);
  EXPECT_GT(reverseEnd, reverseStart);
  EXPECT_EQ(driver.waypointsPassed, 1) << "it never got round the wall";
}

TEST_F(AITest, TheMeshLeadsACarRoundObstaclesToTheEndOfItsRoute) {
  AddGround();
  const Vector3 blocks[] = {{0, 1.f, 25.f}, {-6.f, 1.f, 45.f}, {6.f, 1.f, 65.f}};
  for (const Vector3& block : blocks) AddBlock(block, {8.f, 2.f, 2.f});
  Bake();
  TORV_AIWaypointsContainer& route = AddRoute({{0, 0, 90.f}}, 40.f);
  TORV_AI& driver = SpawnAI({0, 0.6f, 0});
  driver.stopAfterLaps = true;
  driver.lapLimit = 1;
  int corners = 0;
  for (float t = 0.f; t < 40.f && driver.lapCount < 1; t += kFrame) {
    Step();
    corners = std::max(corners, static_cast<int>(driver.navigationAgent->GetPath().corners.size()));
  }
  EXPECT_EQ(driver.lapCount, 1);
  EXPECT_GT(corners, 2);  // the path bent round the blocks
  EXPECT_EQ(driver.StuckRecoveries(), 0);
  // Done: it stops with the handbrake on.
  Step(5);
  EXPECT_EQ(driver.handbrake, 1.f);
  EXPECT_EQ(driver.throttle, 0.f);
  EXPECT_EQ(route.waypoints.size(), 1u);
}

// The decision's rules, met by a car whose speed and direction the test sets before each step.
class AIDecision : public AITest {
 protected:
  AIDecision() {
    AddGround();
    Bake();
    AddRoute({{0, 0, 150.f}});
    driver_ = &SpawnAI({0, 0.6f, 0});
    car_ = driver_->CarController();
    Step(2);
  }
  // One physics step at the given speed and direction.
  void StepAt(float speed, int direction = 1) {
    car_->speed = speed;
    car_->direction = direction;
    Step();
  }

  TORV_AI* driver_ = nullptr;
  TORV_CarController* car_ = nullptr;
};

TEST_F(AIDecision, TheSpeedLimitFadesTheThrottleOverItsLastTenth) {
  driver_->useSpeedLimit = true;
  for (auto [limit, speed, throttle] : {std::tuple{100.f, 90.f, 1.f},
                                        {100.f, 95.f, 0.5f},
                                        {100.f, 100.f, 0.f},
                                        {0.f, 150.f, 1.f}}) {
    driver_->speedLimit = limit;
    StepAt(speed);
    EXPECT_NEAR(driver_->throttle, throttle, 0.02f) << limit << " at " << speed;
    EXPECT_FALSE(std::isnan(driver_->throttle));
  }
}

TEST_F(AIDecision, FollowingTheThrottleRisesAndTheBrakeFallsWithThePathToTheTarget) {
  GameObject* followed =
      GameObject::Create("Followed", Vector3{0, 0.4f, 40.f}, Quaternion::Identity());
  driver_->mode = AIMode::FollowTarget;
  driver_->candidates.emplace_back(&followed->GetTransform());
  StepAt(20.f);  // picks the target
  StepAt(20.f);  // plans the path to it
  const float path = driver_->PathLength();
  ASSERT_GT(path, 30.f);
  // Far within the distance to keep: full brake; at it or beyond: full throttle. A distance
  // of 0 is kept too, without a division by zero.
  for (auto [keep, throttle, brake] : {std::tuple{1000, 0.f, 1.f}, {20, 1.f, 0.f}, {0, 1.f, 0.f}}) {
    driver_->followDistance = keep;
    StepAt(20.f);
    EXPECT_FLOAT_EQ(driver_->throttle, throttle) << keep;
    EXPECT_FLOAT_EQ(driver_->brake, brake) << keep;
  }
}

TEST_F(AIDecision, ABrakeZoneOverridesTheModeAndAFirmBrakeHoldsAStandingCar) {
  GameObject* holder = GameObject::Create("Zone");
  auto* zone = holder->AddComponent<TORV_AIBrakeZone>();
  zone->targetSpeed = 50.f;
  driver_->SetBrakeZone(zone);
  StepAt(51.f);
  EXPECT_EQ(driver_->throttle, 0.f);
  EXPECT_EQ(driver_->brake, 1.f);
  StepAt(49.f);
  EXPECT_EQ(driver_->throttle, 1.f);
  EXPECT_EQ(driver_->brake, 0.f);
  driver_->ClearBrakeZone();

  driver_->mode = AIMode::Off;  // the commands stay as set; only the rules after them act
  for (auto [brake, speed, kept, handbrake] :
       {std::tuple{0.6f, 3.f, 0.f, 1.f}, {0.6f, 8.f, 0.6f, 0.f}, {0.1f, 8.f, 0.f, 0.f}}) {
    driver_->brake = brake;
    driver_->handbrake = driver_->throttle = 0.f;
    StepAt(speed);
    EXPECT_FLOAT_EQ(driver_->brake, kept) << brake << " at " << speed;
    EXPECT_FLOAT_EQ(driver_->handbrake, handbrake) << brake << " at " << speed;
  }
}

TEST_F(AIDecision, InReverseTheSmoothedSteerIsMirroredWithoutFlipping) {
  // The route point lies off to the right: the plan asks for a right turn.
  driver_->waypointsContainer->waypoints.front()->GetTransform().SetPosition({60.f, 0, 60.f});
  std::vector<float> steers;
  StepAt(0.f, -1);  // the new plan reaches the decision one step later
  for (int i = 0; i < 10; ++i) {
    StepAt(0.f, -1);
    steers.push_back(driver_->steer);
  }
  for (std::size_t i = 0; i < steers.size(); ++i) {
    EXPECT_LT(steers[i], 0.f) << i;
    // Smoothing moves it at most three units a second.
    if (i > 0) {
      EXPECT_NEAR(steers[i] - steers[i - 1], -TORV_AI::kSteerRate * kFrame, 1e-4f) << i;
    }
  }
}

TEST_F(AIDecision, OnlyRaysOffTheCentreSteerAwayFromWhatTheyHit) {
  driver_->mode = AIMode::FollowTarget;  // no target: stopped, but the rays look for obstacles
  const Vector3 nose = car_->GetTransform().GetPosition();
  GameObject& ahead = AddBlock(nose + Vector3{0, 0.f, 6.f}, {0.6f, 2.f, 0.6f});
  StepAt(0.f);
  EXPECT_TRUE(driver_->obstacleAhead);
  EXPECT_EQ(driver_->obstacle.Get(), &ahead);
  EXPECT_EQ(driver_->avoidanceSteer, 0.f);
  Object::DestroyImmediate(&ahead);

  // On the right, hit by the 30 degree ray: steer left, harder the nearer.
  GameObject& right = AddBlock(nose + Vector3{2.5f, 0.f, 5.68f}, {0.6f, 2.f, 0.6f});
  StepAt(0.f);
  EXPECT_TRUE(driver_->obstacleAhead);
  EXPECT_LT(driver_->avoidanceSteer, -0.2f);
  Object::DestroyImmediate(&right);
  StepAt(0.f);
  EXPECT_FALSE(driver_->obstacleAhead);
  EXPECT_EQ(driver_->avoidanceSteer, 0.f);
}

TEST_F(AITest, ACarWithoutARouteStaysStoppedAndSaysWhyOnce) {
  AddGround();
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  TORV_AI& driver = SpawnAI({0, 0.6f, 0});
  RunSeconds(1.f);
  EXPECT_EQ(driver.handbrake, 1.f);
  EXPECT_EQ(driver.throttle, 0.f);
  ASSERT_EQ(errors.size(), 1u);

  // An empty route is another reason, told once too.
  driver.waypointsContainer = &AddRoute({});
  RunSeconds(1.f);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0], errors[1]);
  EXPECT_EQ(driver.handbrake, 1.f);
}

}  // namespace
}  // namespace vex
