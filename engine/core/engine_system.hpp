#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace vex {

class Scene;

// An engine module that takes part in the frame loop (physics, input, tweens, the UI event
// system, the key-value store's commits, the main-thread queue). Every hook has an empty default;
// the frame loop calls them in the order of `Order()` (lower first), at the phases named here.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }

  virtual void OnFrameBegin() {}             // before anything else: input is sampled here
  virtual void OnFixedStep(float /*dt*/) {}  // after every component's fixed-step hook
  virtual void OnAfterFixedStep() {}         // contacts and triggers of that step
  virtual void OnAfterUpdate() {}            // after per-frame hooks and routines
  virtual void OnAnimate(float /*dt*/, float /*unscaledDt*/) {}  // tweens and animators
  virtual void OnAfterLateUpdate() {}
  virtual void OnUiEvents() {}
  virtual void OnDraw() {}
  virtual void OnEndOfFrame() {}  // after end-of-frame routines, before destroys
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
};

// The process-wide set of engine systems. A module creates its system on first use, so a test
// that never touches physics never steps a physics world.
class EngineSystems {
 public:
  template <class T>
  static T& Get() {
    if (EngineSystem* found = Find(typeid(T))) return static_cast<T&>(*found);
    auto system = std::make_unique<T>();
    T& ref = *system;
    Add(typeid(T), std::move(system));
    return ref;
  }

  template <class T>
  static T* TryGet() {
    return static_cast<T*>(Find(typeid(T)));
  }

  // Calls `hook` on every system in order. Systems created during the walk join the next walk.
  // Runs in every phase of every frame, so it walks the list in place instead of copying it.
  template <class Fn>
  static void ForEach(Fn&& hook) {
    BeginWalk();
    const std::vector<EngineSystem*>& ordered = Ordered();
    for (std::size_t i = 0; i < ordered.size(); ++i) hook(*ordered[i]);
    EndWalk();
  }

  static void ResetForTests();

 private:
  static EngineSystem* Find(std::type_index type);
  static void Add(std::type_index type, std::unique_ptr<EngineSystem> system);
  static const std::vector<EngineSystem*>& Ordered();
  static void BeginWalk();
  static void EndWalk();
};

}  // namespace vex
