/*
 * Lets the player orbit and zoom a showroom camera. One finger turns the rig, with speeds that
 * fade after the finger stops; two fingers, or the mouse wheel where touch is not supported,
 * change the field of view. A second finger ends the drag, so orbiting and pinching do not mix.
 */
#include "game/driving_ui/showroom_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/event_system.hpp"

namespace vex {

void VEXCamTouchControl::Start() {
  leftBound_ = 0.f;
  rightBound_ = static_cast<float>(Screen::Width());
}

void VEXCamTouchControl::Step() {
  if (!active) return;
  const int touches = Input::TouchCount();
  if (touches == 1) {
    const Touch touch = Input::GetTouch(0);
    const bool inBand = touch.position.x > leftBound_ && touch.position.x < rightBound_;
    if (!inBand) {
      dragging_ = false;
    } else if (touch.phase == TouchPhase::Began) {
      lastPointer_ = touch.position;
      dragging_ = true;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      dragging_ = false;
    }
    if (touch.phase == TouchPhase::Began) {
      const EventSystem* events = EventSystem::Current();
      // Decided once, when the finger lands: a drag begun on a UI control never turns the rig, and
      // one begun outside keeps working when it crosses a control.
      notOverUi_ = !(events && events->IsPointerOverGameObject(touch.fingerId));
    }
    if (dragging_ && notOverUi_) {
      const Vector2 drag = touch.position - lastPointer_;
      lastPointer_ = touch.position;
      // Tiny movements leave the speed as it was, so a resting finger lets the turn glide out
      // instead of stopping it dead.
      if (std::abs(drag.x) > 0.01f) yawSpeed_ = drag.x * dragFactor;
      if (std::abs(drag.y) > 0.01f) pitchSpeed_ = drag.y * dragFactor;
    }
  } else {
    dragging_ = false;
  }
  yawSpeed_ *= kYawGlide;
  pitchSpeed_ *= kPitchGlide;
  Transform& rig = GetGameObject().GetTransform();
  const Vector3 angles = rig.GetEulerAngles();
  // Euler angles read back within 0..360: a pitch below the horizon reads as a large angle.
  const float currentPitch = angles.x > 180.f ? angles.x - 360.f : angles.x;
  const float pitch = std::clamp(currentPitch - pitchSpeed_, minPitch, maxPitch);
  rig.SetEulerAngles({pitch, angles.y + yawSpeed_, 0.f});
  // Height follows pitch: 45 degrees puts the rig at y = -1, and 22.5 at -0.5.
  yPos_ = pitch / 45.f;
  Vector3 position = rig.GetPosition();
  position.y = -yPos_;
  rig.SetPosition(position);
}

void VEXCamTouchPostion::Step() {
  if (Input::TouchSupported()) {
    if (Input::TouchCount() == 2) {
      const Touch a = Input::GetTouch(0);
      const Touch b = Input::GetTouch(1);
      // Subtracting each finger's delta gives the previous spacing. Fingers spreading from 200 to
      // 260 pixels give -60, which narrows the view and so zooms in.
      const float before =
          ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
      const float now = (a.position - b.position).Magnitude();
      if (std::abs(before - now) > kPinchThreshold) zoom += (before - now) * zoomSpeed;
    }
  } else {
    zoom -= Input::MouseScrollDelta().y * zoomSpeed;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  zoom = std::clamp(zoom, minZoom, std::max(minZoom, maxZoom));
}

void VEXCamTouchPostion::LateUpdate() {
  for (const Ref<Camera>& lens : cam) {
    if (Camera* camera = lens.Get()) camera->SetFieldOfView(zoom);
  }
}

}  // namespace vex
