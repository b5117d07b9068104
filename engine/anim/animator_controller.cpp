/*
 * Looks up a controller's states by name hash and copies out their clips, walking the state list
 * each time.
 */
#include "engine/anim/animator_controller.hpp"

#include "engine/anim/animator.hpp"

namespace vex {

std::vector<AnimationClip> AnimatorController::AnimationClips() const {
  std::vector<AnimationClip> clips;
  clips.reserve(states_.size());
  for (const AnimatorState& state : states_) clips.push_back(state.clip);
  return clips;
}

// The pointer is into states_, so a later AddState can invalidate it. Of states with equal hashes,
// the first added wins.
const AnimatorState* AnimatorController::FindState(int hash) const {
  for (const AnimatorState& state : states_) {
    if (Animator::StringToHash(state.name) == hash) return &state;
  }
  return nullptr;
}

}  // namespace vex
