/*
 * Builds the touch controls on the given canvas and hands a pointer to each of them to one
 * TORV_MobileInputs component. That component sits on a holder of its own beside the controls'
 * root, so switching the root off does not switch off the component's object. The steer buttons,
 * the wheel and the joystick overlap on the left side of the screen, while the pedals stand on the
 * right.
 */
#include "app/scenes/vehicle_mobile_controls.hpp"

#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/vehicle_setup/mobile/mobile_inputs.hpp"
#include "game/vehicle_setup/mobile/ui_joystick.hpp"
#include "game/vehicle_setup/mobile/ui_mobile_button.hpp"
#include "game/vehicle_setup/mobile/ui_steering_wheel.hpp"

namespace vex {
namespace {

using namespace ui_kit;

// Shared by the pedals and the steer buttons. Neighbours stand 190 apart across and 170 apart
// upwards, which leaves a gap of 20 both ways.
constexpr Vector2 kPedal{170.f, 150.f};
constexpr Color kWheelColor{0.85f, 0.87f, 0.9f, 0.8f};
constexpr Color kStickBaseColor{0.1f, 0.1f, 0.12f, 0.6f};
constexpr Color kKnobColor{0.95f, 0.55f, 0.1f, 1.f};

TORV_UI_MobileButton* AddPedal(GameObject& root, const char* name, Vector2 at, const char* label) {
  Button* button = AddButton(name, root, at, kPedal, label, {});
  return button->GetGameObject().AddComponent<TORV_UI_MobileButton>();
}

TORV_UI_SteeringWheel* AddWheel(GameObject& root) {
  // The wheel is 380 across, so the spoke, 190 long and centred 95 up, reaches from the hub to the
  // rim.
  GameObject* object = AddMark("Touch Steering Wheel", root, {-660.f, -250.f}, {380.f, 380.f},
                               kWheelColor, Touches::Catch);
  object->AddComponent<CanvasGroup>();
  object->AddComponent<EventTrigger>();
  // The spoke shows which way the wheel is turned.
  AddMark("Spoke", *object, {0.f, 95.f}, {40.f, 190.f}, kKnobColor);
  return object->AddComponent<TORV_UI_SteeringWheel>();
}

TORV_UI_Joystick* AddJoystick(GameObject& root) {
  GameObject* base = AddMark("Touch Joystick", root, {-660.f, -250.f}, {300.f, 300.f},
                             kStickBaseColor, Touches::Catch);
  // A child of the base, so its position is measured from the base and it moves along with it.
  GameObject* knob = AddMark("Touch Joystick Knob", *base, {0.f, 0.f}, {120.f, 120.f}, kKnobColor);
  auto* stick = base->AddComponent<TORV_UI_Joystick>();
  stick->background = RectTransform::Of(*base);
  stick->handle = RectTransform::Of(*knob);
  return stick;
}

}  // namespace

void AddVehicleMobileControls(GameObject& canvas) {
  GameObject* holder = GameObject::Create("Mobile Inputs", &canvas.GetTransform());
  auto* mobile = holder->AddComponent<TORV_MobileInputs>();
  GameObject* root = AddHolder("Mobile Controls", canvas, {0.f, 0.f}, kReferenceScreen);
  mobile->controllerRoot = root;
  mobile->gasButton = AddPedal(*root, "Touch Gas", {820.f, -390.f}, "Gas");
  mobile->brakeButton = AddPedal(*root, "Touch Brake Pedal", {630.f, -390.f}, "Brake");
  mobile->nosButton = AddPedal(*root, "Touch Nitro", {820.f, -220.f}, "Nitro");
  mobile->handbrakeButton = AddPedal(*root, "Touch Handbrake", {630.f, -220.f}, "Hand");
  mobile->leftButton = AddPedal(*root, "Touch Steer Left", {-820.f, -390.f}, "<");
  mobile->rightButton = AddPedal(*root, "Touch Steer Right", {-630.f, -390.f}, ">");
  mobile->steeringWheel = AddWheel(*root);
  mobile->joystick = AddJoystick(*root);
  // Switched off last, once every control exists and is wired, so the controls stay hidden until
  // something turns the root on.
  root->SetActive(false);
}

}  // namespace vex
