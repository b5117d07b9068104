#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/static_state.hpp"

namespace vex {

// The class name without namespaces ("vex::CoreManager" -> "CoreManager").
std::string ShortTypeName(const std::type_info& type);

// A plain data object that exists once per process: made at first use, never freed before exit,
// and put back to a fresh instance by StaticState::ResetAll (tests).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) {
      slot = std::make_unique<T>();
      static bool resetRegistered = [] {
        StaticState::RegisterReset([] { Slot().reset(); });
        return true;
      }();
      (void)resetRegistered;
    }
    return *slot;
  }
  static bool Exists() { return Slot() != nullptr; }
  // True until the first call of Instance.
  static bool IsMissing() { return !Exists(); }
  static void ResetInstance() { Slot().reset(); }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T>* slot = new std::unique_ptr<T>();  // outlives static teardown
    return *slot;
  }
};

// A scene component that exists once. `Find` answers the cached instance, else the first live one
// in the loaded scenes, else nullptr; `GetOrCreate` also makes a new object named after the type
// carrying a new component. `LastCreated` is the newest instance whose Awake ran.
template <class T>
class SceneSingleton : public Behaviour {
 public:
  static T* Find() {
    if (T* cached = Cache().Get()) return cached;
    if (T* found = FindObjectOfType<T>()) {
      Cache() = Ref<T>(found);
      return found;
    }
    return nullptr;
  }
  static T& GetOrCreate() {
    if (T* found = Find()) return *found;
    GameObject* holder = GameObject::Create(TypeName());
    T* created = holder->AddComponent<T>();
    Cache() = Ref<T>(created);
    return *created;
  }
  static T* LastCreated() { return LastCreatedRef().Get(); }

 protected:
  void Awake() override {
    LastCreatedRef() = Ref<T>(static_cast<T*>(this));
    if (!Cache()) Cache() = Ref<T>(static_cast<T*>(this));
  }

  static std::string TypeName() { return ShortTypeName(typeid(T)); }

 private:
  static Ref<T>& Cache() {
    static Ref<T> cache;
    return cache;
  }
  static Ref<T>& LastCreatedRef() {
    static Ref<T> last;
    return last;
  }
};

}  // namespace vex
