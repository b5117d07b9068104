/*
 * Alternates between rising and waiting, one of the two per frame, with moving_ choosing which; it
 * starts true, so the first rise begins without a pause.
 */
#include "game/menus/looping_slide.hpp"

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"

namespace vex {

void LoopingSlide::Start() {
  SetHeight(startHeight);
}

void LoopingSlide::Update() {
  const float dt = Time::DeltaTime();
  if (moving_) {
    const float height = Height() + speed * dt;
    // A step that reaches the end is not drawn: from 9.99 towards 10, a step of 0.03 goes straight
    // to startHeight.
    if (height >= endHeight) {
      SetHeight(startHeight);
      moving_ = false;
      elapsedPause_ = 0;
    } else {
      SetHeight(height);
    }
    return;
  }
  elapsedPause_ += dt;
  if (elapsedPause_ >= pause) moving_ = true;
}

float LoopingSlide::Height() const {
  return GetTransform().GetLocalPosition().y;
}

void LoopingSlide::SetHeight(float height) {
  Transform& transform = GetTransform();
  Vector3 position = transform.GetLocalPosition();
  position.y = height;
  transform.SetLocalPosition(position);
}

}  // namespace vex
