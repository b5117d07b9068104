#include "game/vehicle/trailer/trailer.hpp"

#include <gtest/gtest.h>

#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle_setup/demo/demo_trailer_prefab.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "tests/game/vehicle/damage_fixture.hpp"

namespace vex::testing {
namespace {

// The equipped car with the demo trailer behind it, the two hitches 0.3 m apart.
class TrailerTest : public EquippedCarTest {
 protected:
  TrailerTest() {
    TORV_DemoTrailerPrefab::Register();
    const float behind = -2.f * TORV_TrailerAttacher::kHitchOffset - 0.3f;
    trailer_ = Instantiate(TORV_DemoTrailerPrefab::kName, Vector3{0, 0.45f, behind})
                   ->GetComponent<TORV_Trailer>();
    RunSeconds(1.f);
  }
  // Backs the car up until it is hitched (at most 3 s): a firm brake at rest selects reverse.
  void BackUp() {
    record_->brakeInput = 0.8f;
    for (int frame = 0; frame < 150 && !trailer_->attached; ++frame) Drive(0.02f);
    record_->brakeInput = 0.f;
  }
  float BrakeOfWheel(int i) const {
    return trailer_->trailerWheels[i].wheelCollider->GetBrakeTorque();
  }

  TORV_Trailer* trailer_ = nullptr;
};

TEST_F(TrailerTest, HitchesWhenTheHitchesTouchAndTowsAlong) {
  EXPECT_FALSE(trailer_->attached);
  EXPECT_EQ(BrakeOfWheel(0), TORV_Trailer::kParkingBrake);
  BackUp();
  ASSERT_TRUE(trailer_->attached);
  EXPECT_EQ(trailer_->carController.Get(), car_);
  EXPECT_EQ(trailer_->joint->GetConnectedBody(), car_->RigidBody());
  EXPECT_FALSE(trailer_->legs->IsActiveSelf());
  EXPECT_EQ(car_->OtherAddons()->GetTrailerAttacher()->attachedTrailer.Get(), trailer_);
  const float start = trailer_->GetTransform().GetPosition().z;
  record_->throttleInput = 1.f;
  Drive(4.f);
  EXPECT_EQ(BrakeOfWheel(1), 0.f);
  EXPECT_GT(trailer_->GetTransform().GetPosition().z - start, 4.f);
  const float gap =
      (trailer_->GetTransform().GetPosition() - car_->GetTransform().GetPosition()).Magnitude();
  EXPECT_NEAR(gap, 2.f * TORV_TrailerAttacher::kHitchOffset + 0.3f, 0.5f);
}

// Released by the driver's detach command, the trailer brakes and stays; a hitch asked for
// within a second of a change is ignored, after it it holds.
TEST_F(TrailerTest, DetachedItBrakesAndHitchesOnlyOncePerCooldown) {
  BackUp();
  ASSERT_TRUE(trailer_->attached);
  RunSeconds(1.1f);
  TORV_InputManager::Instance().DetachTrailer();
  Drive(0.04f);
  EXPECT_FALSE(trailer_->attached);
  EXPECT_EQ(trailer_->carController.Get(), nullptr);
  EXPECT_EQ(BrakeOfWheel(0), TORV_Trailer::kParkingBrake);
  EXPECT_EQ(BrakeOfWheel(1), TORV_Trailer::kParkingBrake);
  EXPECT_TRUE(trailer_->legs->IsActiveSelf());
  trailer_->AttachTrailer(car_);
  EXPECT_EQ(trailer_->carController.Get(), nullptr);
  RunSeconds(1.f);
  trailer_->AttachTrailer(car_);
  EXPECT_EQ(trailer_->carController.Get(), car_);
}

TEST_F(TrailerTest, AWheelWithoutAModelStopsTheTrailerWithOneError) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  trailer_->trailerWheels[1].wheelModel = nullptr;
  trailer_->GetGameObject().GetComponent<Rigidbody>()->SetVelocity({0.f, 0.f, 1.f});
  Step(5);
  EXPECT_FALSE(trailer_->IsEnabled());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace vex::testing
