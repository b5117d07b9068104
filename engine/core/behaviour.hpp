#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/time/routine_handle.hpp"

namespace vex {

class Collider;
class Collision;
class Routine;

// A component with an enabled flag and the engine's hooks. The engine calls them in this order:
// Awake (once, at the first activation), OnEnable (every time it becomes active and enabled),
// Start (once, before its first Update), then every frame FixedUpdate (per physics step), Update
// and LateUpdate; OnDisable when it stops being active and enabled; OnDestroy once at the end.
// Classes that must run before or after others in every hook override ExecutionOrder (lower
// first; ties go by creation order).
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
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

 private:
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  std::uint64_t creationSequence_ = 0;
};

}  // namespace vex
