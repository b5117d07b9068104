#pragma once

namespace vex {

class TrafficCar;

// The lateral half of a traffic car: it keeps the car in its lane with a little jitter, changes
// lanes when the side probes find room (at once when asked to make way), and gives way to the
// player's car alongside. It answers the lateral speed the car drives with; the car moves it.
class TrafficCarLanes {
 public:
  explicit TrafficCarLanes(TrafficCar& car) : car_(car) {}

  // A fresh start of the driving in the current lane.
  void Reset();
  void SetLane(int lane);
  // One frame of steering; skipped while the player's car presses against the side.
  void Steer(float dt);
  // The player's car asks for the way: the next step changes lanes if there is room.
  void UrgeLaneChange();
  // The player's car alongside: answers the lateral speed taken (0 when it does not give way).
  float OnSideContact(float push, float gap, int playerSide);
  // Counts down the frames a side contact holds after the player's last report.
  void StepSideContact();
  // Stops the lateral motion (braking behind a bump, or a vanished car).
  void Halt() { lateralSpeed_ = 0.f; }
  void ClearSideContact();

  int Lane() const { return lane_; }
  int TargetLane() const { return targetLane_; }
  bool IsChangingLane() const { return changingLane_; }
  bool InSideContact() const { return sideContact_; }
  float LateralSpeed() const { return lateralSpeed_; }

 private:
  float SideClearance(int sideIndex, bool longProbe) const;
  float ClampedClearance(int sideIndex, bool longProbe) const;
  bool WantsLaneChange(float dt);
  int ChooseLane(int direction, int lane) const;
  static float LaneX(int lane);

  TrafficCar& car_;
  int lane_ = 0;
  int targetLane_ = 0;
  float laneTargetX_ = 0.f;
  float lateralSpeed_ = 0.f;
  float lateralTarget_ = 0.f;
  bool changingLane_ = false;
  float laneChangeDelay_ = 1.2f;
  bool urgent_ = false;
  bool urgePending_ = false;
  float laneChangeTimer_ = 0.f;
  float laneChangeElapsed_ = 0.f;
  float jitterTimer_ = 0.f;
  bool sideContact_ = false;
  float sideGap_ = 100.f;
  int sideFrames_ = 0;
  int playerSide_ = 0;
  float sideFloor_ = 0.f;
};

}  // namespace vex
