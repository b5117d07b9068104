/*
 * Records the demo car's commands, poses and velocities step by step and plays them back over its
 * own inputs. Most checks concern the handover: during playback the input and gearbox overrides
 * are on, and each way of ending it has to release them, some at once and some at the next step.
 * Synthetic clips of still samples test the length and the endings, while real recordings test
 * that lights and movement are reproduced. Clips are held by shared pointers, so they outlive the
 * car that recorded them.
 */
#include "game/vehicle/recorder/recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/text_table.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::DemoCarTest;

class Recording : public DemoCarTest {
 protected:
  // Looked up through car_ on each call, so it finds the new car's recorder after Respawn.
  TORV_Recorder& Recorder() { return *car_->OtherAddons()->GetRecorder(); }
  VehicleTransform BodyPose() const {
    const Rigidbody& body = *car_->RigidBody();
    return {body.GetPosition(), body.GetRotation()};
  }
  // True while at least one of the three overrides is on, so expecting false demands that all of
  // them are released.
  bool Overridden() {
    return car_->VehicleInput()->overrideExternalInputs ||
           car_->VehicleInput()->overrideInternalInputs || car_->Gearbox()->overrideGear;
  }
  // A clip of still samples: `inputs` commands, `velocities` velocities, one pose.
  static std::shared_ptr<RecordedClip> StillClip(std::size_t inputs, std::size_t velocities) {
    return std::make_shared<RecordedClip>(
        std::vector<VehicleInput>(inputs),
        std::vector<VehicleTransform>{{{0, 0.6f, 0}, Quaternion::Identity()}},
        std::vector<VehicleVelocity>(velocities), "still");
  }
  // Steps until playback ends; answers how many steps it took.
  int PlayOut(int atMost = 1000) {
    // The cap of 1000 steps, 20 s of driving, keeps a playback that never ends from hanging the
    // test.
    int steps = 0;
    while (Recorder().mode == RecorderMode::Play && steps < atMost) {
      Step();
      ++steps;
    }
    return steps;
  }
};

TEST_F(Recording, ThreeStepsMakeOneClipNamedByItsPlaceAndTheCar) {
  // Played back in a program without the recordings asset, the clip is kept in memory.
  Texts::Set(VehicleTexts::kRecordsResource, "No Such Records");
  Drive(0.5f);
  TORV_InputManager::Record();  // the record key reaches the recorder through the input
  ASSERT_EQ(Recorder().mode, RecorderMode::Record);
  Step(3);
  TORV_InputManager::Record();
  ASSERT_EQ(Recorder().mode, RecorderMode::Neutral);
  ASSERT_TRUE(Recorder().recorded);
  const RecordedClip& clip = *Recorder().recorded;
  // One sample of each kind is taken per step, so the three lists stay equally long.
  EXPECT_EQ(clip.inputs.size(), 3u);
  EXPECT_EQ(clip.transforms.size(), 3u);
  EXPECT_EQ(clip.rigids.size(), 3u);
  EXPECT_EQ(clip.recordName, "0_" + car_->GetGameObject().GetName());
  ASSERT_EQ(TORV_Records::Instance().records.size(), 1u);
  // The store and the recorder share one clip object; the pointers are compared, not the contents.
  EXPECT_EQ(TORV_Records::Instance().records.front(), Recorder().recorded);

  Recorder().ToggleRecord();
  Step();
  Recorder().ToggleRecord();
  // The number in front is the clip's index in the store: 0 for the first, 1 for this one.
  EXPECT_EQ(Recorder().recorded->recordName.front(), '1');
}

TEST_F(Recording, TheShorterOfCommandsAndVelocitiesEndsPlaybackAndHandsTheCarBack) {
  // Playback lasts min(100, 90) = 90 steps. The clip's single pose does not shorten it.
  Recorder().PlayClip(StillClip(100, 90));
  EXPECT_TRUE(Overridden());
  EXPECT_EQ(PlayOut(), 90);
  EXPECT_FALSE(Overridden());

  // Stopped at once, the car's own inputs and gearbox logic are back at once too.
  Recorder().PlayClip(StillClip(100, 100));
  Step(10);
  Recorder().StopPlayback();
  EXPECT_FALSE(Overridden());
  EXPECT_EQ(Recorder().mode, RecorderMode::Neutral);
}

TEST_F(Recording, RecordingOrTogglingTwiceDuringPlaybackEndsItAtTheNextStep) {
  // The count is remembered because the store may already hold clips; the broken-off recording
  // must not add one.
  const std::size_t saved = TORV_Records::Instance().records.size();
  Recorder().PlayClip(StillClip(100, 100));
  Step(5);
  // The mode changes at once, but the overrides are checked only after the step, where playback
  // ends and takes the new recording with it.
  Recorder().ToggleRecord();
  EXPECT_EQ(Recorder().mode, RecorderMode::Record);
  Step();
  EXPECT_EQ(Recorder().mode, RecorderMode::Neutral);  // the recording stops with the playback
  EXPECT_FALSE(Overridden());
  EXPECT_EQ(TORV_Records::Instance().records.size(), saved);

  Recorder().TogglePlay();
  // The second toggle sets the mode back immediately; the step after it is what releases the car.
  Recorder().TogglePlay();
  EXPECT_EQ(Recorder().mode, RecorderMode::Neutral);
  Step();
  EXPECT_FALSE(Overridden());
  // Without a clip there is nothing to play.
  Recorder().recorded = nullptr;
  Recorder().TogglePlay();
  EXPECT_EQ(Recorder().mode, RecorderMode::Neutral);
}

TEST_F(Recording, ARecorderTakenOutOfTheSceneWhilePlayingHandsTheCarBack) {
  Recorder().PlayClip(StillClip(100, 100));
  Step(5);
  // No step lies between this call and the check, so deactivating has to release the overrides by
  // itself. The steps that follow make sure nothing switches them on again.
  Recorder().GetGameObject().SetActive(false);
  EXPECT_FALSE(Overridden());
  Step(5);
  EXPECT_FALSE(Overridden());
}

TEST_F(Recording, TheLightSwitchesArePlayedBackWithTheDrive) {
  TORV_Lights& lights = *car_->Lights();
  Drive(0.5f);
  Recorder().ToggleRecord();
  // Switched after the recording has begun, so the change itself is part of the clip and its last
  // sample carries it.
  lights.lowBeamHeadLightsOn = true;
  lights.indicatorsLeft = true;
  Drive(0.5f);
  Recorder().ToggleRecord();
  std::shared_ptr<RecordedClip> clip = Recorder().recorded;
  EXPECT_TRUE(clip->inputs.back().lowBeamHeadLightsOn);

  // The new car starts with its own lights, and the reference taken above belongs to the destroyed
  // one, hence the lookups through car_ below.
  Respawn();
  Drive(0.5f);
  Recorder().PlayClip(clip);
  PlayOut();
  EXPECT_TRUE(car_->Lights()->lowBeamHeadLightsOn);
  EXPECT_TRUE(car_->Lights()->indicatorsLeft);
  EXPECT_FALSE(car_->Lights()->indicatorsAll);
}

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
  // The recording also began one second after spawning, so the replay starts from the same
  // situation.
  Drive(1.f);
  Recorder().PlayClip(clip);
  VehicleTransform pose = BodyPose();
  while (Recorder().mode == RecorderMode::Play) {
    // Taken before each step, the pose left after the loop is the one before the step that ended
    // playback, which is compared with the clip's last sample to 1 cm and 1 degree.
    pose = BodyPose();
    Step();
  }
  const VehicleTransform& end = clip->transforms.back();
  EXPECT_LT(Vector3::Distance(pose.position, end.position), 0.01f);
  EXPECT_LT(Quaternion::Angle(pose.rotation, end.rotation), 1.f);
}

}  // namespace
}  // namespace vex
