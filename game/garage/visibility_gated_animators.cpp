/*
 * Switches the group on in OnBecameVisible and off through StopAll, which start-up, disabling and
 * leaving view share; playing_ records which of the two came last.
 */
#include "game/garage/visibility_gated_animators.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/random.hpp"

namespace vex {

void VisibilityGatedAnimators::Awake() {
  StopAll();
}

void VisibilityGatedAnimators::OnDisable() {
  StopAll();
}

void VisibilityGatedAnimators::OnBecameInvisible() {
  StopAll();
}

void VisibilityGatedAnimators::StopAll() {
  for (const Ref<Animator>& ref : animators) {
    if (Animator* animator = ref.Get()) {
      animator->Stop();
      animator->SetEnabled(false);
    }
  }
  playing_ = false;
}

void VisibilityGatedAnimators::OnBecameVisible() {
  // A repeated call keeps the running phase instead of jumping to a new one.
  if (playing_) return;
  playing_ = true;
  // Drawn once for the group, so its members stay together.
  const float start = Random::Value();
  for (const Ref<Animator>& ref : animators) {
    Animator* animator = ref.Get();
    if (!animator) continue;
    animator->SetEnabled(true);
    const auto& controller = animator->Controller();
    if (!controller) continue;
    const auto clips = controller->AnimationClips();
    if (!clips.empty()) animator->Play(clips.front().name, 0, start);
  }
}

}  // namespace vex
