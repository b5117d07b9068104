#include "game/vehicle/recorder/recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/vehicle/powertrain/other_addons.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::DemoCarTest;

class Recording : public DemoCarTest {
 protected:
  TORV_Recorder& Recorder() { return *car_->OtherAddons()->GetRecorder(); }
  VehicleTransform BodyPose() const {
    const Rigidbody& body = *car_->RigidBody();
    return {body.GetPosition(), body.GetRotation()};
  }
};

TEST_F(Recording, AReplayEndsWhereTheRecordedDriveEnded) {
  Drive(1.f);
  Recorder().ToggleRecord();
  record_->throttleInput = 0.6f;
  Drive(4.f);
  record_->steerInput = 0.4f;
  Drive(3.f);
  record_->throttleInput = 0.f;
  record_->steerInput = 0.f;
  record_->brakeInput = 0.6f;
  Drive(2.f);
  Recorder().ToggleRecord();
  std::shared_ptr<RecordedClip> clip = Recorder().recorded;
  ASSERT_TRUE(clip);

  Respawn();
  Drive(1.f);
  Recorder().PlayClip(clip);
  VehicleTransform pose = BodyPose();
  while (Recorder().mode == RecorderMode::Play) {
    pose = BodyPose();
    Step();
  }
  const VehicleTransform& end = clip->transforms.back();
  EXPECT_LT(Vector3::Distance(pose.position, end.position), 0.01f);
  EXPECT_LT(Quaternion::Angle(pose.rotation, end.rotation), 1.f);
}

}  // namespace
}  // namespace vex
