#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/pointer_hold.hpp"

namespace vex {

class Image;
class Sprite;

// A hold-to-act touch button (pedal, steering arrow, gear shift, horn): a press sends its kind's
// press handler to the button forwarder by name, the release its release handler. A finger that
// slides off keeps it pressed; a second finger on it keeps it pressed until both have lifted.
// The end screen's release-all lets go of it.
class PointerUpHandlerButton : public Behaviour,
                               public PointerDownHandler,
                               public PointerUpHandler,
                               public PointerExitHandler {
 public:
  enum class ButtonType : int {
    Brake = 0,
    Acceleration = 1,
    Horn = 2,
    ShiftUp = 3,
    ShiftDown = 4,
    TurnLeft = 5,
    TurnRight = 6,
    // The throttle pedal that forces full throttle.
    FullThrottle = 7
  };

  ButtonType Type = ButtonType::Acceleration;
  Ref<Behaviour> uiEventForwarder;
  Ref<Image> buttonImage;
  std::shared_ptr<Sprite> normalSprite;
  std::shared_ptr<Sprite> pressedSprite;
  Color onColor{1.f, 1.f, 1.f, 1.f};
  Color offColor{0.7f, 0.7f, 0.7f, 1.f};

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& /*data*/) override {}
  void ForceRelease();

  bool IsHeld() const { return hold_.IsHeld(); }

  // The forwarder's handler names of a kind: {press, release}.
  static const char* PressHandler(ButtonType type);
  static const char* ReleaseHandler(ButtonType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press();
  void Release(bool force);

  PointerHold hold_;
  ListenerId releaseAll_;
};

}  // namespace vex
