/*
 * Gives the camera the ears and the car its lamps: the listener is added at once, while the beams
 * wait for the behaviour's Start, which raises the low-beam flag in scripted runs.
 */
#include "app/scenes/vehicle_test_effects.hpp"

#include "app/session/autopilot.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/lights/lights.hpp"

namespace vex {
namespace {

// Switches the car's low beams on once, as a driver pulling away would.
class CourseLights final : public Behaviour {
 public:
  Ref<TORV_CarController> car;

 protected:
  void Start() override {
    TORV_CarController* vehicle = car.Get();
    // A missing car or a car without lights ends up as null here, and the lamps are left alone.
    TORV_Lights* lights = vehicle ? vehicle->Lights() : nullptr;
    if (lights && Autopilots::CoursesScripted()) lights->lowBeamHeadLightsOn = true;
  }
};

}  // namespace

void AddVehicleTestEffects(GameObject& vehicle, GameObject& camera) {
  camera.AddComponent<AudioListener>();
  camera.AddComponent<CourseLights>()->car = vehicle.GetComponent<TORV_CarController>();
}

}  // namespace vex
