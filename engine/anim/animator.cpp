/*
 * Keeps each animator's current state, state time, parameters and IK targets, and moves them on
 * once a frame. Enabling an animator puts it on a shared live list, which AnimatorSystem walks to
 * call Advance. Advance adds to the state time and then, if the IK pass is on, lets the handlers
 * on the same object set goals and hints. States are found by name hash and parameters by name.
 * Changing a parameter only stores its value: the state changes through Play or SetController.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

std::vector<Animator*>& Live() {
  static std::vector<Animator*>* live = [] {
    auto* created = new std::vector<Animator*>();  // outlives static teardown
    // The lambda needs no capture because `live` is static. It runs only on a reset, after the
    // pointer has been set.
    StaticState::RegisterReset([] { live->clear(); });
    return created;
  }();
  return *live;
}

// Moves every enabled animator on, once per frame, with the tweens.
class AnimatorSystem final : public EngineSystem {
 public:
  void OnAnimate(float dt, float unscaledDt) override {
    scratch_.assign(Live().begin(), Live().end());  // an IK pass may switch animators off
    for (Animator* animator : scratch_) {
      // An animator that left the list earlier in this pass is skipped, and its pointer is
      // compared but not followed. One enabled during the pass waits for the next frame.
      if (std::find(Live().begin(), Live().end(), animator) != Live().end())
        animator->Advance(dt, unscaledDt);
    }
  }

 private:
  // A member rather than a local, so its capacity is reused from frame to frame.
  std::vector<Animator*> scratch_;
};

std::size_t GoalIndex(AvatarIKGoal goal) {
  return static_cast<std::size_t>(goal);
}
std::size_t HintIndex(AvatarIKHint hint) {
  return static_cast<std::size_t>(hint);
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  return Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
  // FNV-1a, folded to an int: stable from run to run, so hashes can be written into content.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

// Parameters go back to the new controller's defaults and its first state becomes current at time
// 0. Without a controller there is neither state nor parameters.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  hasState_ = false;
  stateTime_ = 0.f;
  if (!controller_) return;
  for (const auto& parameter : controller_->Parameters())
    parameters_.emplace_back(parameter.name, parameter.defaultValue);
  if (!controller_->States().empty()) {
    hasState_ = true;
    stateHash_ = StringToHash(controller_->States().front().name);
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

// An unknown state or a layer other than 0 is reported and leaves the current state running.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  const AnimatorState* state = controller_ ? controller_->FindState(stateHash) : nullptr;
  if (!state || layer != 0) {
    ReportUnknown("state", std::to_string(stateHash) + " on layer " + std::to_string(layer));
    return;
  }
  const bool same = hasState_ && stateHash_ == stateHash;
  hasState_ = true;
  stateHash_ = stateHash;
  playing_ = true;
  // A given time is a fraction of the clip: 0.25 of a 2 s clip starts at 0.5 s. With kKeepTime,
  // replaying the current state carries on where it is, and a different state starts at 0.
  if (normalizedTime != kKeepTime) {
    stateTime_ = normalizedTime * state->clip.length;
  } else if (!same) {
    stateTime_ = 0.f;
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  const AnimatorState* state =
      hasState_ && controller_ && layer == 0 ? controller_->FindState(stateHash_) : nullptr;
  if (!state) return info;
  info.shortNameHash = stateHash_;
  info.length = state->clip.length;
  info.loop = state->clip.loop;
  // Looping time is not wrapped, so a 2 s clip after 5 s gives 2.5. A clip without length reads as
  // finished, which also avoids dividing by zero.
  info.normalizedTime = state->clip.length > 0.f ? stateTime_ / state->clip.length : 1.f;
  return info;
}

// The pointer goes into parameters_, so it must not be kept across SetController, which rebuilds
// the list.
float* Animator::Find(std::string_view name) {
  for (auto& [key, value] : parameters_) {
    if (key == name) return &value;
  }
  ReportUnknown("parameter", name);
  return nullptr;
}

const float* Animator::Find(std::string_view name) const {
  for (const auto& [key, value] : parameters_) {
    if (key == name) return &value;
  }
  ReportUnknown("parameter", name);
  return nullptr;
}

void Animator::ReportUnknown(std::string_view what, std::string_view name) const {
  // The kind is part of the key, so a state and a parameter of the same name are each reported,
  // once per animator.
  const std::string key = std::string(what) + ":" + std::string(name);
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
  reported_.push_back(key);
  Log::Warning("Animator on {} has no {} {}", IsAttached() ? GetGameObject().GetName() : "?", what,
               name);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* slot = Find(name)) *slot = value;
}
float Animator::GetFloat(std::string_view name) const {
  const float* slot = Find(name);
  return slot ? *slot : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // All parameter kinds share one float slot; whole numbers are exact up to 16777216.
  if (float* slot = Find(name)) *slot = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  const float* slot = Find(name);
  return slot ? Mathf::RoundToInt(*slot) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (float* slot = Find(name)) *slot = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
  const float* slot = Find(name);
  return slot && *slot != 0.f;
}
// A trigger is a bool that stays set when read, until ResetTrigger or another write clears it.
void Animator::SetTrigger(std::string_view name) {
  SetBool(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
  SetBool(name, false);
}
bool Animator::GetTrigger(std::string_view name) const {
  return GetBool(name);
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  goals_[GoalIndex(goal)].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
  goals_[GoalIndex(goal)].rotation = rotation;
}
// RunIkPass zeroes the weights first, so a handler has to set them again on every pass.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[GoalIndex(goal)].positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[GoalIndex(goal)].rotationWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
  hints_[HintIndex(hint)].position = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
  hints_[HintIndex(hint)].weight = Mathf::Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return goals_[GoalIndex(goal)].position;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  return goals_[GoalIndex(goal)].rotation;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return goals_[GoalIndex(goal)].positionWeight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return goals_[GoalIndex(goal)].rotationWeight;
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
  return hints_[HintIndex(hint)].position;
}
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
  return hints_[HintIndex(hint)].weight;
}

void Animator::OnEnable() {
  Live().push_back(this);
  EngineSystems::Get<AnimatorSystem>();
}

void Animator::OnDisable() {
  std::erase(Live(), this);
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
  const float dt = (updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
  if (playing_ && hasState_ && controller_) {
    if (const AnimatorState* state = controller_->FindState(stateHash_)) {
      // With a negative speed the time runs back and stops at 0, even for a looping clip.
      stateTime_ = Mathf::Max(stateTime_ + dt * speed_, 0.f);
      // A clip that does not loop holds its last pose.
      if (!state->clip.loop) stateTime_ = Mathf::Min(stateTime_, state->clip.length);
    }
  }
  // Runs even when nothing is playing or no controller is set.
  if (ikPass_) RunIkPass();
}

void Animator::RunIkPass() {
  // Only weights are cleared; positions and rotations keep their last values.
  for (Goal& goal : goals_) goal.positionWeight = goal.rotationWeight = 0.f;
  for (Hint& hint : hints_) hint.weight = 0.f;
  GameObject& object = GetGameObject();
  // The count is read again each turn, so the index stays in range if a handler changes the
  // component list.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    auto* handler = dynamic_cast<AnimatorIkHandler*>(component);
    if (!handler) continue;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    // A handler that is not a Behaviour has no enabled flag to check and is always called.
    if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
    handler->OnAnimatorIK(*this, 0);
  }
}

}  // namespace vex
