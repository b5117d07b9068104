#include "game/vehicle/core/player_car_monitor.hpp"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::DemoCarTest;

class Monitor : public DemoCarTest {
 protected:
  // The demo car at `height` above the road (its wheels 0 below the root, radius 0.35 and
  // travel 0.2) with a monitor.
  PlayerCarMonitor& Watch(float height) {
    car_->GetTransform().SetPosition({0, height, 0});
    return *car_->GetGameObject().AddComponent<PlayerCarMonitor>();
  }
};

TEST_F(Monitor, EnablingSetsTheCarOnTheGroundAtHalfItsTravel) {
  for (float height : {3.f, 9.f}) {
    Watch(height);
    // The road's top is at 0; the wheels sit at the root's height.
    EXPECT_NEAR(car_->GetTransform().GetPosition().y, 0.f + 0.f + 0.35f + 0.1f, 1e-4f) << height;
    for (PhysicsWheel* wheel : car_->GetGameObject().GetComponentsInChildren<PhysicsWheel>(true)) {
      EXPECT_FLOAT_EQ(wheel->GetForceAppPointDistance(), PlayerCarMonitor::kForcePointDistance);
    }
    Respawn();
  }
  // Out of reach of the ground below, the car stays where it is.
  Watch(12.f);
  EXPECT_FLOAT_EQ(car_->GetTransform().GetPosition().y, 12.f);
}

TEST_F(Monitor, GameOverTakesTheCarAwayFromThePlayerAndLetsItCoastWithHazards) {
  PlayerCarMonitor& monitor = Watch(0.6f);
  record_->throttleInput = 1.f;
  Drive(3.f);
  monitor.GameOver();
  EXPECT_FALSE(car_->canControl);
  EXPECT_TRUE(car_->Lights()->indicatorsAll);
  EXPECT_FLOAT_EQ(car_->RigidBody()->GetDrag(), 1.f);
  const float speed = car_->speed;
  Drive(3.f);
  EXPECT_LT(car_->speed, speed / 2.f);

  // Without a lights manager the rest still happens.
  Respawn();
  Object::DestroyImmediate(&car_->Lights()->GetGameObject());
  PlayerCarMonitor& bare = Watch(0.6f);
  bare.GameOver();
  EXPECT_FALSE(car_->canControl);
  EXPECT_FLOAT_EQ(car_->RigidBody()->GetDrag(), 1.f);
  bare.Reset();
  EXPECT_FLOAT_EQ(car_->RigidBody()->GetMass(), 1350.f);
  EXPECT_EQ(car_->RigidBody()->GetCollisionDetectionMode(),
            CollisionDetectionMode::ContinuousDynamic);
}

}  // namespace
}  // namespace vex
