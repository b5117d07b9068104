/*
 * Two small effects run as routines: a flare whose brightness is recomputed every 0.2 seconds from
 * its distance to the main camera, and a button that scales to 1.1 and back.
 */
#include "game/race/run/small_visuals.hpp"

#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"

namespace vex {

void LightFlare::Start() {
  flare_ = GetGameObject().GetComponent<LensFlare>();
  if (flare_) StartRoutine(RefreshEvery());
}

Routine LightFlare::RefreshEvery() {
  for (;;) {
    Refresh();
    co_await WaitSeconds{0.2f};
  }
}

void LightFlare::Refresh() {
  const Camera* camera = Camera::Main();
  if (!flare_ || !camera) return;
  const float distance =
      Vector3::Distance(GetTransform().GetPosition(), camera->GetTransform().GetPosition());
  // A flare right at the camera is as bright as it can be rather than infinitely so.
  flare_->SetBrightness((baseBrightness + boost_) / std::sqrt(std::max(distance, 1e-3f)));
}

void LightFlare::SetLit(bool on) {
  // With a base of 1 and the camera 4 units away, a lit lamp gives 1.7 / 2 = 0.85 and an unlit one
  // 0.5. The boost is set before Refresh so that a change shows at once.
  boost_ = on ? 0.7f * baseBrightness : 0.f;
  if (on != lit_) Refresh();
  lit_ = on;
}

void ButtonBounce::OnButtonClick() {
  StartRoutine(Bounce());
}

Routine ButtonBounce::Bounce() {
  co_await NextFrame{};
  if (!target) co_return;
  Tweens::Scale(*target, 1.1f, 0.1f).SetEase(Ease::Linear);
  co_await WaitSeconds{0.1f};
  if (target) Tweens::Scale(*target, 1.f, 0.1f).SetEase(Ease::Linear);
}

}  // namespace vex
