#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vex {

class Behaviour;
class Component;
class GameObject;
class Object;

// Runs the hooks of every behaviour in the engine's order. The frame loop calls the phase
// functions; objects call the notification functions when they are created, change activity or
// are destroyed.
//
// A behaviour is *live* from its OnEnable until its OnDisable (`Behaviour::IsLive`). It is
// *running* while it is live, has started and is not being destroyed: only running behaviours get
// frame hooks and application notifications. Each frame hook has its own list, filled when a
// behaviour starts and only with the behaviours whose class overrides that hook.
class LifeCycle {
 public:
  // While a scene or prefab builder runs, activations are held and run together when the
  // outermost scope closes, in execution order then creation order, so that a builder can wire
  // references between components before any Awake runs.
  class ConstructionScope {
   public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
  };
  static bool IsConstructing();

  // Phases of a frame.
  static void RunPendingStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  // Destroys whose time has come (end of frame, or delayed destroys that are due).
  static void ProcessDestroys(double scaledTimeNow);
  // Calls `action` on every running behaviour, in execution order.
  static void ForEachRunning(const std::function<void(Behaviour&)>& action);

  // Notifications from objects.
  static void OnComponentAttached(Component& component);
  static void OnActivityChanged(GameObject& root, bool wasActiveInHierarchy);
  static void OnEnabledChanged(Behaviour& behaviour);
  // From now on the object (and its tree) gets no hooks but its disable and destroy hooks, which
  // run at the end of the frame.
  static void DestroyAtEndOfFrame(Object& object);
  // The object lives on, hooks and all, until the first end of frame at or after `scaledTime`.
  static void DestroyAtScaledTime(Object& object, double scaledTime);
  static void DestroyNow(Object& object);

  static void ResetForTests();

 private:
  static void Activate(Behaviour& behaviour);
  static void Deactivate(Behaviour& behaviour);
  static void QueueStart(Behaviour& behaviour);
  static void Register(Behaviour& behaviour);
  static void Unregister(Behaviour& behaviour);
  static void DestroyGameObjectNow(GameObject& object);
  static void DestroyComponentNow(Component& component);
};

}  // namespace vex
