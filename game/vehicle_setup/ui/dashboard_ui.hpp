#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class Button;
class GameObject;
class Image;
class Text;
class TORV_CarController;

// The player vehicle's UI canvas: a needle dial fed with the engine's RPM, speed, RPM and gear
// texts, lamps for the driving aids, the low beams and both indicators, nitro and fuel gauges,
// the recorder's indicators, the gear controls that suit the gearbox, and the options and
// customization panels. It reads the scene manager's player vehicle after all updates of each
// frame and never writes to the vehicle. Every field may be left empty; an empty one is skipped.
class TORV_DashboardUI : public TORV_UIComponent {
 public:
  // The needle dial.
  class SpeedOMeter {
   public:
    enum class TurnAxis { X = 0, Y = 1, Z = 2 };
    // The rest angle before it is read from the needle.
    static constexpr float kNotCaptured = -1.f;

    // Turns the needle from its rest angle (read from it the first time) by the value times
    // `multiplierRotation`, about `turnAxis`.
    void SetNeedle(float value);

    Ref<GameObject> needle;
    TurnAxis turnAxis = TurnAxis::Z;
    float multiplierRotation = -0.0245f;  // degrees per unit of the value shown
    float restAngle = kNotCaptured;
    float targetAngle = 0.f;
    float lastValue = 0.f;
  };

  // The known canvas, else the first one in the scene (or none).
  static TORV_DashboardUI* Instance();
  // Flips the options panel; closing it closes the customization panel too.
  void ToggleOptions();

  Ref<TORV_CarController> vehicle;
  Ref<GameObject> legacyInputObject;
  Ref<GameObject> newInputObject;
  Ref<GameObject> dashboardPanel;
  Ref<GameObject> mobileControlsPanel;
  Ref<GameObject> customizationPanel;
  Ref<GameObject> optionsPanel;
  Ref<GameObject> hiddenAtStart;
  Ref<GameObject> shownAtStart;
  Ref<GameObject> dnrpSelector;
  Ref<GameObject> gearUpButton;
  Ref<GameObject> gearDownButton;
  SpeedOMeter speedometer;
  Ref<Image> leftIndicatorLamp;
  Ref<Image> rightIndicatorLamp;
  Ref<Image> lowBeamLamp;
  Ref<Image> espLamp;
  Ref<Image> absLamp;
  Ref<Image> tcsLamp;
  Ref<Image> nitroGauge;
  Ref<Image> fuelGauge;
  Ref<Text> speedText;
  Ref<Text> rpmText;
  Ref<Text> gearText;
  Ref<GameObject> recordingIndicator;
  Ref<GameObject> replayIndicator;
  Ref<Button> touchOnlyWhenKeyboardButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowPanels(bool hasVehicle);
  void ShowLamps(TORV_CarController& car);
  void ShowGauges(TORV_CarController& car);
  void ShowTexts(const TORV_CarController& car);
  void ShowRecorder(TORV_CarController& car);
  void ShowGearControls(TORV_CarController& car);

  Subscription onOptions_;
  static inline Ref<TORV_DashboardUI> instance;
};

}  // namespace vex
