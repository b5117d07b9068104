#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/data/replay/replay_recording.hpp"
#include "game/race/physics_car/car_physics.hpp"

namespace vex {

namespace scene_index {
inline constexpr int kPhysicsCarTest = 10;
}  // namespace scene_index

// The physical car's test road, registered after the game's scenes: a catalog car on a stretch
// of the run's road drives a scripted lap while it is recorded, saves the replay, then drives
// again beside its own replay.
void RegisterPhysicsCarScene();

// Drives the scene's car: a recorded lap (launch, a lane change out and back, a stop), the
// replay saved and read back, then a second lap two lanes over with the replay running beside it.
class PhysicsCarCourse : public Behaviour {
 public:
  enum class Leg { Recording, Replaying, Done };

  Ref<CarPhysics> car;
  Leg leg = Leg::Recording;
  bool saved = false;
  std::shared_ptr<ReplayRecording> recorded;
  std::shared_ptr<ReplayRecording> loaded;
  Ref<GameObject> replayCar;
  float lapDistance = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Begin();
  // The scripted lap, by seconds since the leg began.
  static void Drive(CarPhysics& c, float t);
  void SecondLap(CarPhysics& c);

  float legStart_ = 0.0f;
};

}  // namespace vex
