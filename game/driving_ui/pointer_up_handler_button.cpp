/*
 * Turns touches on a hold button into one press and one release, each invoked by handler name on
 * the forwarder. PointerHold decides which finger events count, Press and Release change the look
 * and send the handler, and the shared release-all event ends a hold through ForceRelease.
 */
#include "game/driving_ui/pointer_up_handler_button.hpp"

#include <iterator>

#include "engine/core/handler_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "game/driving_ui/ui_handler.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

// Indexed by ButtonType, so the row order must match the enum: ShiftUp is 3 and picks the GearUp
// pair. A new kind needs its row at the same position.
constexpr const char* kHandlers[][2] = {
    {"BrakePressed", "BrakeReleased"},
    {"ThrottlePressed", "ThrottleReleased"},
    {"HornPressed", "HornReleased"},
    {"GearUpPressed", "GearUpReleased"},
    {"GearDownPressed", "GearDownReleased"},
    {"SteerLeftPressed", "SteerLeftReleased"},
    {"SteerRightPressed", "SteerRightReleased"},
    {"FullThrottlePressed", "FullThrottleReleased"},
};

void SetVerticalScale(Image& image, float y) {
  Transform& transform = image.GetGameObject().GetTransform();
  Vector3 scale = transform.GetLocalScale();
  scale.y = y;
  transform.SetLocalScale(scale);
}

}  // namespace

// A kind outside the table (a damaged scene value) presses nothing.
const char* PointerUpHandlerButton::PressHandler(ButtonType type) {
  const int kind = static_cast<int>(type);
  return kind >= 0 && kind < static_cast<int>(std::size(kHandlers)) ? kHandlers[kind][0] : "";
}
const char* PointerUpHandlerButton::ReleaseHandler(ButtonType type) {
  const int kind = static_cast<int>(type);
  return kind >= 0 && kind < static_cast<int>(std::size(kHandlers)) ? kHandlers[kind][1] : "";
}

void PointerUpHandlerButton::OnEnable() {
  if (Image* image = buttonImage.Get()) SetVerticalScale(*image, 1.f);
  // The callback captures this, so OnDisable removes it again.
  releaseAll_ = UIHandler::ReleaseAllButtons().Add(this, [this] { ForceRelease(); });
}

void PointerUpHandlerButton::OnDisable() {
  UIHandler::ReleaseAllButtons().Remove(releaseAll_);
}

void PointerUpHandlerButton::OnPointerDown(PointerEventData& data) {
  if (hold_.Press(data)) Press();
}

void PointerUpHandlerButton::OnPointerUp(PointerEventData& data) {
  if (hold_.Release(data)) Release(false);
}

void PointerUpHandlerButton::ForceRelease() {
  // Buttons that are not held stay silent, so release-all sends no release handler without an
  // earlier press.
  if (!hold_.IsHeld()) return;
  hold_.Clear();
  Release(true);
}

void PointerUpHandlerButton::Press() {
  Image* image = buttonImage.Get();
  // Without a pressed sprite the button keeps its size and colour, but the handler is still sent.
  if (image && pressedSprite) {
    image->SetSprite(pressedSprite);
    SetVerticalScale(*image, 0.9f);
    image->SetColor(offColor);
  }
  // Shared state outside this button, set before the handler runs so that the handler already sees
  // the pedal as held. Release clears it in the same order.
  if (Type == ButtonType::Acceleration) CoreManager::ThrottlePedalHeld() = true;
  if (Behaviour* forwarder = uiEventForwarder.Get()) {
    HandlerRegistry::Invoke(*forwarder, PressHandler(Type));
  }
}

void PointerUpHandlerButton::Release(bool force) {
  Image* image = buttonImage.Get();
  if (image && normalSprite) {
    image->SetSprite(normalSprite);
    SetVerticalScale(*image, 1.f);
  }
  // A forced release restores the colour even when there is no normal sprite to swap back.
  if (image && (normalSprite || force)) image->SetColor(onColor);
  if (Type == ButtonType::Acceleration) CoreManager::ThrottlePedalHeld() = false;
  if (Behaviour* forwarder = uiEventForwarder.Get()) {
    HandlerRegistry::Invoke(*forwarder, ReleaseHandler(Type));
  }
}

}  // namespace vex
