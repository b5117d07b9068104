#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/input/singleton.hpp"

namespace vex {

// The gearbox's choices that the gear commands carry (game/vehicle/powertrain/gearbox.hpp); the
// input manager sits below the vehicle it feeds, so it names them without their values.
enum class TransmissionType;
enum class GearSelector;

// The one place the package reads the player's devices. Every frame it fills one shared input
// record from the keyboard and named axes (or leaves it to a caller that overrides it); discrete
// commands are raised as static events, one per command, by the operations below.
class TORV_InputManager : public TORV_Singleton<TORV_InputManager> {
 public:
  // The record; the same object is handed to every reader.
  std::shared_ptr<TORV_Inputs> inputs = std::make_shared<TORV_Inputs>();
  bool overrideInputs = false;

  void OverrideInputs(std::shared_ptr<TORV_Inputs> record);
  void DisableOverrideInputs() { overrideInputs = false; }
  TORV_Inputs& ReadKeyboardInputs();
  // Fills the record from the package's on-screen controls (TORV_MobileInputs); without them in
  // the scene the record keeps its values. No key is read and no command raised on this path.
  TORV_Inputs& ReadMobileInputs();

  // Defines the package's named axes that the axis configuration does not have yet.
  static void DefineAxes();

  static Event<> onGearShiftedUp;
  static Event<> onGearShiftedDown;
  static Event<int> onGearShiftedTo;
  static Event<> onGearShiftedToN;
  static Event<TransmissionType> onGearToggle;
  static Event<GearSelector> onAutomaticGear;
  static Event<> onChangedCamera;
  static Event<bool> onLookBackCamera;
  static Event<bool> onHoldOrbitCamera;
  static Event<> onPressedLowBeamLights;
  static Event<bool> onPressedHighBeamLights;
  static Event<> onPressedLeftIndicatorLights;
  static Event<> onPressedRightIndicatorLights;
  static Event<> onPressedIndicatorLights;
  static Event<> onStartEngine;
  static Event<> onStopEngine;
  static Event<> onSteeringHelper;
  static Event<> onTractionHelper;
  static Event<> onAngularDragHelper;
  static Event<> onABS;
  static Event<> onESP;
  static Event<> onTCS;
  static Event<> onRecord;
  static Event<> onReplay;
  static Event<> onTrailerDetach;
  static Event<> onOptions;

  static void GearShiftUp();
  static void GearShiftDown();
  static void GearShiftToN();
  static void ToggleGear(TransmissionType type);
  static void AutomaticGear(GearSelector selector);
  static void ChangeCamera();
  static void LookBackCamera(bool held);
  static void HoldOrbitCamera(bool held);
  static void LowBeamHeadlights();
  static void HighBeamHeadlights(bool on);
  static void LeftIndicator();
  static void RightIndicator();
  static void HazardLights();
  static void StartEngine();
  static void StopEngine();
  static void ToggleSteeringHelper();
  static void ToggleTractionHelper();
  static void ToggleAngularDragHelper();
  static void ToggleABS();
  static void ToggleESP();
  static void ToggleTCS();
  static void Record();
  static void Replay();
  static void DetachTrailer();
  static void Options();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A manager that found another one already in charge removes itself; until then it reads
  // nothing, so no command is raised twice.
  bool duplicate_ = false;
};

}  // namespace vex
