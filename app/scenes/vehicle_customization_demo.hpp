#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class GameObject;
class TORV_CarController;

// The customization part of the vehicle test road: the demo car keeps its loadout in the
// store, a panel of the package's customization controls opens once the car is set up, and the
// first time on a device the car gets a demo loadout. When the course drives by its script
// (headless or with the autopilot), it then saves the loadout and restarts the scene, and the
// restarted scene must show the same car.
class VehicleCustomizationCourse final : public Behaviour {
 public:
  // When the panel opens (and a demo loadout is put on): the car has taken its loadout.
  static constexpr float kSetUpSeconds = 0.5f;
  // After the test road's drive and its AI cars' first laps.
  static constexpr float kDefaultRestartSeconds = 90.f;

  // The car as it is drawn and tuned, in one line: what the restart must give back.
  static std::string Describe(TORV_CarController& car);
  // The car as it was when the scene was restarted; empty before.
  static const std::string& CarBeforeRestart() { return carBeforeRestart_; }
  // Whether the restarted scene showed the car it saved.
  static bool SameCarAfterRestart() { return sameCarAfterRestart_; }

  Ref<TORV_CarController> car;
  Ref<GameObject> panel;
  bool putOnDemoLoadout = false;
  float restartSeconds = kDefaultRestartSeconds;

 protected:
  void Update() override;

 private:
  void SetUp(TORV_CarController& vehicle);
  void Restart(TORV_CarController& vehicle);

  // Process-wide, as it has to outlive the scene it describes.
  static inline std::string carBeforeRestart_;
  static inline bool sameCarAfterRestart_ = false;
  bool setUp_ = false;
  bool restarted_ = false;
};

// The panel of the package's customization controls on the right of the screen, on a canvas of
// its own, closed.
GameObject* AddVehicleCustomizationPanel();

// Adds the customization to the test road around its placed demo car (before the car's first
// frame).
void AddVehicleCustomizationDemo(TORV_CarController& car);

}  // namespace vex
