#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/routine_handle.hpp"

namespace vex {

class Behaviour;
class Collider;
class Collision;
class Routine;

// The per-frame hooks a behaviour class overrides. The frame loop keeps one list per hook and
// walks a behaviour only in the phases its class has a hook for; AddComponent works the set out
// from the class, so game code declares nothing.
struct FrameHooks {
  using Mask = std::uint8_t;
  static constexpr Mask kFixedUpdate = 1 << 0;
  static constexpr Mask kUpdate = 1 << 1;
  static constexpr Mask kLateUpdate = 1 << 2;
  static constexpr Mask kAll = kFixedUpdate | kUpdate | kLateUpdate;

  template <class T>
  static constexpr Mask Of();
  template <class T>
  static void Declare(T& behaviour) {
    behaviour.frameHooks_ = Of<T>();
  }
};

// A component with an enabled flag and the engine's hooks. The engine calls them in this order:
// Awake (once, at the first activation), OnEnable (every time it becomes active and enabled),
// Start (once, before its first Update), then every frame FixedUpdate (per physics step), Update
// and LateUpdate; OnDisable when it stops being active and enabled; OnDestroy once at the end.
// Classes that must run before or after others in every hook override ExecutionOrder (lower
// first; ties go by creation order). It is read once, when the behaviour is added.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other)
      : Component(other), enabled_(other.enabled_), frameHooks_(other.frameHooks_) {}
  ~Behaviour() override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  virtual int ExecutionOrder() const { return 0; }

  // Routines hosted by this behaviour. A routine ends silently when this object leaves the
  // active hierarchy or is destroyed; disabling only this component does not stop it.
  // Starting one on an inactive object does nothing and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls `action` once after `seconds` of scaled time (or real time), unless the host leaves
  // the active hierarchy first. A delay of 0 runs on the next frame's routine phase.
  RoutineHandle Invoke(float seconds, std::function<void()> action, bool realtime = false);
  // Calls `action` after `delay` and then every `period` seconds of scaled time.
  RoutineHandle InvokeRepeating(float delay, float period, std::function<void()> action);

 protected:
  friend class LifeCycle;
  friend class RoutineScheduler;
  friend struct FrameHooks;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Contacts and triggers (physics), visibility (rendering) and application notifications.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Life-cycle state, read by the engine.
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }
  bool IsLive() const { return enableCalled_; }  // OnEnable ran and OnDisable has not since
  std::uint64_t CreationSequence() const { return creationSequence_; }
  int OrderWhenAdded() const { return executionOrder_; }  // ExecutionOrder() when it was added

 private:
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Set by the first routine it hosts: stopping the routines of a behaviour that never hosted one
  // (most of them, when a scene goes) costs nothing.
  bool hostedRoutines_ = false;
  // Until AddComponent says otherwise, every hook (a behaviour attached some other way is still
  // called in every phase).
  FrameHooks::Mask frameHooks_ = FrameHooks::kAll;
  int executionOrder_ = 0;
  std::uint64_t creationSequence_ = 0;
};

// A class overrides a hook when `&T::Hook` names a function of a class below Behaviour. An
// override that is protected or private can't be named from here, which also means it exists.
template <class T>
constexpr FrameHooks::Mask FrameHooks::Of() {
  static_assert(std::is_base_of_v<Behaviour, T>);
  Mask mask = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= kFixedUpdate;
  } else {
    mask |= kFixedUpdate;
  }
  if constexpr (requires { &T::Update; }) {
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kUpdate;
  } else {
    mask |= kUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= kLateUpdate;
  } else {
    mask |= kLateUpdate;
  }
  return mask;
}

}  // namespace vex
