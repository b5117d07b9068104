/*
 * Gathers the player's driving input into one shared record and announces commands through static
 * events. Awake settles which manager is in charge and defines the default key axes; Update then
 * refreshes the record every frame from the mobile or the keyboard source, unless an override has
 * taken over. Continuous values such as throttle are stored in the record, while one-off commands
 * such as a gear shift are raised as events. The events belong to the class, not to an instance,
 * so they must be cleared when static state is reset.
 */
#include "game/vehicle_setup/input/input_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/static_state.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_axes.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

float Clamped(float value, float minimum, float maximum) {
  // The finite check is needed because std::clamp passes NaN through. NaN and infinity both become
  // 0, meaning no input, instead of a limit such as full throttle.
  return std::isfinite(value) ? std::clamp(value, minimum, maximum) : 0.f;
}

// Defines one key axis unless its name is already taken, so bindings made earlier win over these
// defaults and a second call changes nothing. KeyCode::None leaves that direction without a key.
void DefineKeys(std::string_view key, KeyCode negative, KeyCode positive, KeyCode altNegative,
                KeyCode altPositive) {
  const std::string& name = Texts::Get(key);
  InputAxes& axes = InputAxes::Get();
  if (axes.Has(name)) return;
  InputAxis axis;
  axis.name = name;
  axis.negativeKey = negative;
  axis.positiveKey = positive;
  axis.altNegativeKey = altNegative;
  axis.altPositiveKey = altPositive;
  axes.Define(std::move(axis));
}

}  // namespace

Event<> TORV_InputManager::onGearShiftedUp;
Event<> TORV_InputManager::onGearShiftedDown;
Event<int> TORV_InputManager::onGearShiftedTo;
Event<> TORV_InputManager::onGearShiftedToN;
Event<TransmissionType> TORV_InputManager::onGearToggle;
Event<GearSelector> TORV_InputManager::onAutomaticGear;
Event<> TORV_InputManager::onChangedCamera;
Event<bool> TORV_InputManager::onLookBackCamera;
Event<bool> TORV_InputManager::onHoldOrbitCamera;
Event<> TORV_InputManager::onPressedLowBeamLights;
Event<bool> TORV_InputManager::onPressedHighBeamLights;
Event<> TORV_InputManager::onPressedLeftIndicatorLights;
Event<> TORV_InputManager::onPressedRightIndicatorLights;
Event<> TORV_InputManager::onPressedIndicatorLights;
Event<> TORV_InputManager::onStartEngine;
Event<> TORV_InputManager::onStopEngine;
Event<> TORV_InputManager::onSteeringHelper;
Event<> TORV_InputManager::onTractionHelper;
Event<> TORV_InputManager::onAngularDragHelper;
Event<> TORV_InputManager::onABS;
Event<> TORV_InputManager::onESP;
Event<> TORV_InputManager::onTCS;
Event<> TORV_InputManager::onRecord;
Event<> TORV_InputManager::onReplay;
Event<> TORV_InputManager::onTrailerDetach;
Event<> TORV_InputManager::onOptions;

namespace {

// Listeners go with the world they listened in.
const bool kResetRegistered = [] {
  // The constant exists only for its initialiser, which registers this reset during static
  // start-up. An event added above needs its own Clear here, or its listeners would outlive a
  // reset and be called for objects that are gone.
  StaticState::RegisterReset([] {
    TORV_InputManager::onGearShiftedUp.Clear();
    TORV_InputManager::onGearShiftedDown.Clear();
    TORV_InputManager::onGearShiftedTo.Clear();
    TORV_InputManager::onGearShiftedToN.Clear();
    TORV_InputManager::onGearToggle.Clear();
    TORV_InputManager::onAutomaticGear.Clear();
    TORV_InputManager::onChangedCamera.Clear();
    TORV_InputManager::onLookBackCamera.Clear();
    TORV_InputManager::onHoldOrbitCamera.Clear();
    TORV_InputManager::onPressedLowBeamLights.Clear();
    TORV_InputManager::onPressedHighBeamLights.Clear();
    TORV_InputManager::onPressedLeftIndicatorLights.Clear();
    TORV_InputManager::onPressedRightIndicatorLights.Clear();
    TORV_InputManager::onPressedIndicatorLights.Clear();
    TORV_InputManager::onStartEngine.Clear();
    TORV_InputManager::onStopEngine.Clear();
    TORV_InputManager::onSteeringHelper.Clear();
    TORV_InputManager::onTractionHelper.Clear();
    TORV_InputManager::onAngularDragHelper.Clear();
    TORV_InputManager::onABS.Clear();
    TORV_InputManager::onESP.Clear();
    TORV_InputManager::onTCS.Clear();
    TORV_InputManager::onRecord.Clear();
    TORV_InputManager::onReplay.Clear();
    TORV_InputManager::onTrailerDetach.Clear();
    TORV_InputManager::onOptions.Clear();
  });
  return true;
}();

}  // namespace

// From here to Options each method only forwards to its event and leaves the input record alone.
// Key presses and direct callers therefore reach the same listeners by the same route.
void TORV_InputManager::GearShiftUp() {
  onGearShiftedUp.Raise();
}
void TORV_InputManager::GearShiftDown() {
  onGearShiftedDown.Raise();
}
void TORV_InputManager::GearShiftToN() {
  onGearShiftedToN.Raise();
}
void TORV_InputManager::ToggleGear(TransmissionType type) {
  onGearToggle.Raise(type);
}
void TORV_InputManager::AutomaticGear(GearSelector selector) {
  onAutomaticGear.Raise(selector);
}
void TORV_InputManager::ChangeCamera() {
  onChangedCamera.Raise();
}
void TORV_InputManager::LookBackCamera(bool held) {
  onLookBackCamera.Raise(held);
}
void TORV_InputManager::HoldOrbitCamera(bool held) {
  onHoldOrbitCamera.Raise(held);
}
void TORV_InputManager::LowBeamHeadlights() {
  onPressedLowBeamLights.Raise();
}
void TORV_InputManager::HighBeamHeadlights(bool on) {
  onPressedHighBeamLights.Raise(on);
}
void TORV_InputManager::LeftIndicator() {
  onPressedLeftIndicatorLights.Raise();
}
void TORV_InputManager::RightIndicator() {
  onPressedRightIndicatorLights.Raise();
}
void TORV_InputManager::HazardLights() {
  onPressedIndicatorLights.Raise();
}
void TORV_InputManager::StartEngine() {
  onStartEngine.Raise();
}
void TORV_InputManager::StopEngine() {
  onStopEngine.Raise();
}
void TORV_InputManager::ToggleSteeringHelper() {
  onSteeringHelper.Raise();
}
void TORV_InputManager::ToggleTractionHelper() {
  onTractionHelper.Raise();
}
void TORV_InputManager::ToggleAngularDragHelper() {
  onAngularDragHelper.Raise();
}
void TORV_InputManager::ToggleABS() {
  onABS.Raise();
}
void TORV_InputManager::ToggleESP() {
  onESP.Raise();
}
void TORV_InputManager::ToggleTCS() {
  onTCS.Raise();
}
void TORV_InputManager::Record() {
  onRecord.Raise();
}
void TORV_InputManager::Replay() {
  onReplay.Raise();
}
void TORV_InputManager::DetachTrailer() {
  onTrailerDetach.Raise();
}
void TORV_InputManager::Options() {
  onOptions.Raise();
}

void TORV_InputManager::DefineAxes() {
  // The axis names are looked up by key in these texts, so they must be registered before the
  // first DefineKeys.
  RegisterVehicleTexts();
  using namespace VehicleTexts;
  // An axis with keys on the positive side only rests at 0 and runs up to 1; steering, with keys
  // on both sides, runs from -1 to 1.
  DefineKeys(kThrottleAxis, KeyCode::None, KeyCode::W, KeyCode::None, KeyCode::UpArrow);
  // The brake is the negative half of its axis.
  DefineKeys(kBrakeAxis, KeyCode::S, KeyCode::None, KeyCode::DownArrow, KeyCode::None);
  DefineKeys(kSteerAxis, KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow);
  DefineKeys(kClutchAxis, KeyCode::None, KeyCode::V, KeyCode::None, KeyCode::None);
  DefineKeys(kHandbrakeAxis, KeyCode::None, KeyCode::Space, KeyCode::None, KeyCode::None);
  DefineKeys(kNitroAxis, KeyCode::None, KeyCode::F, KeyCode::None, KeyCode::None);
}

void TORV_InputManager::OverrideInputs(std::shared_ptr<TORV_Inputs> record) {
  // The manager shares ownership of the record and does not copy it, so a caller that keeps its
  // pointer can go on changing the values the vehicle sees. While overrideInputs is set, Update
  // reads no device, so key commands pause as well.
  inputs = std::move(record);
  overrideInputs = true;
}

void TORV_InputManager::Awake() {
  // Looked up before this manager claims the slot, otherwise it would find itself and never notice
  // an earlier one.
  TORV_InputManager* current = Find();
  if (current && current != this) {
    // The manager that survived the scene load stays in charge; a second one would raise every
    // command a second time.
    duplicate_ = true;
    LogVehicleText(LogLevel::Warning, VehicleTexts::kDuplicateInputManager, this);
    Object::Destroy(this);
    return;
  }
  InstanceSlot() = this;
  // Keeps the manager's object across scene loads, which is why a newly loaded scene can bring a
  // second manager.
  Scene::DontDestroyOnLoad(GetGameObject());
  inputs = std::make_shared<TORV_Inputs>();
  DefineAxes();
}

void TORV_InputManager::Update() {
  // A destroyed component may still get an update before it is removed, and a duplicate must not
  // raise commands in that time.
  if (duplicate_) return;
  // Comes before the override check so that even an override with a null record leaves a valid,
  // neutral one for readers.
  if (!inputs) inputs = std::make_shared<TORV_Inputs>();
  if (overrideInputs) return;
  if (Settings().mobileControllerEnabled) {
    ReadMobileInputs();
  } else {
    ReadKeyboardInputs();
  }
}

TORV_Inputs& TORV_InputManager::ReadKeyboardInputs() {
  // With the new input system selected the record is returned unchanged and no key command is
  // raised. Callers need a non-null inputs here, which Update ensures.
  if (Settings().useNewInputSystem) return *inputs;
  using namespace VehicleTexts;
  TORV_Inputs& record = *inputs;
  record.throttleInput = Clamped(Input::GetAxis(Texts::Get(kThrottleAxis)), 0.f, 1.f);
  // The brake keys push their axis negative, so the sign is flipped: a fully pressed S reads -1
  // and becomes 1. Positive values end up below 0 and are clamped to no braking.
  record.brakeInput = Clamped(-Input::GetAxis(Texts::Get(kBrakeAxis)), 0.f, 1.f);
  record.steerInput = Clamped(Input::GetAxis(Texts::Get(kSteerAxis)), -1.f, 1.f);
  record.clutchInput = Clamped(Input::GetAxis(Texts::Get(kClutchAxis)), 0.f, 1.f);
  record.handbrakeInput = Clamped(Input::GetAxis(Texts::Get(kHandbrakeAxis)), 0.f, 1.f);
  record.nosInput = Clamped(Input::GetAxis(Texts::Get(kNitroAxis)), 0.f, 1.f);
  // Look movement is taken raw and unclamped, so unlike the pedals it can go beyond 1.
  record.mouseInput =
      Vector2(Input::GetAxisRaw(Texts::Get(kLookXAxis)), Input::GetAxisRaw(Texts::Get(kLookYAxis)));
  // GetKeyDown is true only in the frame of the press, so holding a key gives one command and not
  // one per frame.
  if (Input::GetKeyDown(KeyCode::I)) StartEngine();
  if (Input::GetKeyDown(KeyCode::O)) StopEngine();
  if (Input::GetKeyDown(KeyCode::LeftShift)) GearShiftUp();
  if (Input::GetKeyDown(KeyCode::LeftControl)) GearShiftDown();
  if (Input::GetKeyDown(KeyCode::C)) ChangeCamera();
  if (Input::GetKeyDown(KeyCode::L)) LowBeamHeadlights();
  if (Input::GetKeyDown(KeyCode::K)) HighBeamHeadlights(true);
  if (Input::GetKeyDown(KeyCode::Q)) LeftIndicator();
  if (Input::GetKeyDown(KeyCode::E)) RightIndicator();
  if (Input::GetKeyDown(KeyCode::Z)) HazardLights();
  // Raised every frame with the key's current state, so listeners also learn of the release. They
  // should treat it as a state to copy, not as a toggle.
  LookBackCamera(Input::GetKey(KeyCode::B));
  if (Input::GetKeyDown(KeyCode::R)) Record();
  if (Input::GetKeyDown(KeyCode::P)) Replay();
  if (Input::GetKeyDown(KeyCode::T)) DetachTrailer();
  return record;
}

}  // namespace vex
