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
  static void ForEachLive(const std::function<void(Behaviour&)>& action);

  // Notifications from objects.
  static void OnComponentAttached(Component& component);
  static void OnActivityChanged(GameObject& root, bool wasActiveInHierarchy);
  static void OnEnabledChanged(Behaviour& behaviour);
  // `markNow`: the object (and its tree) gets no more hooks from now on but its disable and
  // destroy hooks when the request is carried out.
  static void RequestDestroy(Object& object, double atScaledTime, bool markNow);
  static void DestroyNow(Object& object);

  static std::size_t BehaviourCount();
  static void ResetForTests();

 private:
  static void Activate(Behaviour& behaviour);
  static void Deactivate(Behaviour& behaviour);
  static void QueueStart(Behaviour& behaviour);
  static void Register(Behaviour& behaviour);
  static void Unregister(Behaviour& behaviour);
  static void DestroyGameObjectNow(GameObject& object);
  static void DestroyComponentNow(Component& component);
  template <class Hook>
  static void RunHook(Hook hook);
};

}  // namespace vex
