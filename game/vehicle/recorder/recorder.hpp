#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine_handle.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/recorder/records.hpp"

namespace vex {

class Routine;
struct TORV_Inputs;

enum class RecorderMode { Neutral = 0, Play = 1, Record = 2 };

// Records a drive and plays it back. Recording samples, every physics step, the commands and gear
// as the car controller applied them, the light switches, the root's pose and the body's
// velocities. Playback puts the car at the first recorded pose and then, one sample per physics
// step, feeds the commands to the input component and the gear to the gearbox (both told to
// ignore their own sources) and imposes the recorded velocities on the body.
class TORV_Recorder : public TORV_Component {
 public:
  // Room for this many samples before the first one is taken, so that a drive of a minute at
  // 50 steps per second records without growing its lists.
  static constexpr std::size_t kReservedSamples = 3000;
  // Samples are taken before the vehicle's other components act in the step (a stability aid
  // changes the body's velocity there), after the car controller: the pose and velocities are
  // those the step began with, which is where a replay imposes them.
  static constexpr int kExecutionOrder = -5;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void ToggleRecord();
  void TogglePlay();
  void PlayClip(std::shared_ptr<RecordedClip> clip);
  void StopPlayback();
  void ResetState() override { mode = RecorderMode::Neutral; }
  void SetOverride(bool on);
  void SaveRecord();
  // The editor's reset: a clip to fill, named after the vehicle.
  void Reset();

  std::shared_ptr<RecordedClip> recorded;
  std::vector<VehicleInput> recordedInputs;
  std::vector<VehicleTransform> recordedTransforms;
  std::vector<VehicleVelocity> recordedVelocities;
  RecorderMode mode = RecorderMode::Neutral;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Sample();
  Routine RecordGears();
  void StartPlayback();
  Routine ReplayInputs(std::shared_ptr<RecordedClip> clip);
  Routine ReplayVelocities(std::shared_ptr<RecordedClip> clip);
  // Ends playback: the routine that runs out of samples (or finds playback stopped) ends both.
  void EndPlayback();

  std::shared_ptr<TORV_Inputs> playbackInputs_;
  RoutineHandle gearsRoutine_;
  RoutineHandle inputsRoutine_;
  RoutineHandle velocitiesRoutine_;
};

}  // namespace vex
